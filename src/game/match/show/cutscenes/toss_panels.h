// What both toss scenes share: the panels of the call and the decision, the set in the middle that they
// stage the toss on, and the hand-over of who bats first to the match.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"

namespace game {

class TossSet;

class TossPanels : public Component {
public:
    /// Called with true when the user's side bats first.
    std::function<void(bool)> decided;

    /// Shows or hides the scene; hidden, it takes its set off the ground too.
    void Enable(bool enable) { node->SetActive(enable); }
    void Heads() { Call(true); }
    void Tails() { Call(false); }
    void Bat() { Decide(true); }
    void Bowl() { Decide(false); }

    bool TossWon() const { return tossWon; }

protected:
    static constexpr const char* WON_THE_TOSS = " WON THE TOSS & DECIDED TO ";

    virtual void Call(bool heads) = 0;
    virtual void Decide(bool bat) = 0;

    /// The scene and its set shown, every panel hidden, and the sides' ids read from the store.
    void Begin();
    /// The panel that says what the opponent chose.
    void ShowOppoDecision(bool oppoBats, const std::string& line);
    void ShowLine(const std::string& text);
    /// The set leaves the ground, and the match hears who bats first.
    void HandOver(bool userBats, bool hideScene);
    TossSet& Set() const;

    const MatchShow& scene = CurrentShow();
    Bound<Node> choosePlayUI{"choosePlayUI"};
    Bound<Node> tossWonUI{"tossWonUI"};
    Bound<Node> tossLostBatUI{"tossLostBatUI"};
    Bound<Node> tossLostBowlUI{"tossLostBowlUI"};
    Bound<Node> tossLine{"tossLine"};
    Bound<Text> tossText{"tossText"};
    bool isHeads = false;
    bool tossWon = false;
    std::string playerTeam;
    std::string opponentTeam;

private:
    void OnBind() override;
    void OnDisable() override;
};

}  // namespace game
