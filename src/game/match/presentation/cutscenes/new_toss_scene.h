// The toss in the middle before a two-innings match: the user calls, the coin falls, and the winner bats or
// bowls. The call favours heads, as the game always has; the older `TossScene` is a fair coin.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "game/match/core/match_scene.h"
#include "game/match/presentation/comment.h"

namespace game {

struct TossOutcome {
    bool userWins = false;
    Comment result = Comment::ResultIsHeads;
};
/// `draw` is 0..9: a heads call wins at 7 or under, a tails call only at 9.
TossOutcome NewTossCall(bool callsHeads, int draw);
/// The older, fair toss: the user wins when the draw (0 or 1) differs from his call (1 for heads).
bool FairTossCall(bool callsHeads, int draw);

class NewTossScene final : public Component {
public:
    static constexpr float choosePlayUITime = 2.5f;
    static constexpr float showCoinUITime = 2.0f;
    static constexpr float playerDecideUITime = 1.5f;
    static constexpr float oppoDecideUITime = 2.0f;
    static constexpr float HOST_COMMENT_DELAY = 3;
    static constexpr float DECISION_DELAY = 0.5f;
    static constexpr float OPPONENT_DECISION_DELAY = 3;

    /// Called with true when the user's side bats first.
    std::function<void(bool)> decided;

    void ShowToss();
    void Enable(bool enable) { node->SetActive(enable); }
    void Heads() { Call(true); }
    void Tails() { Call(false); }
    void Bat() { Decide(true); }
    void Bowl() { Decide(false); }

    bool TossWon() const { return tossWon; }
    const std::string& TossLine() const { return teamIdWhoWonToss; }
    const std::string& Decision() const { return teamIdWhoWonTossDecision; }

private:
    void OnBind() override;
    void ShowChoosePlayUI();
    void Call(bool heads);
    void TossCoin();
    void HostTossWinComment();
    void PlayerDecision();
    void OppoDecision();
    void Decide(bool bat);
    void PlayerIsBatting();
    void PlayerIsBowling();
    bool IsPlayingXIIntroNeeded() const;
    bool IsAutoCalled() const;
    void ShowLine(const std::string& text);

    const MatchScene& scene = CurrentMatch();
    Bound<Node> choosePlayUI{"choosePlayUI"};
    Bound<Node> tossWonUI{"tossWonUI"};
    Bound<Node> tossLostBatUI{"tossLostBatUI"};
    Bound<Node> tossLostBowlUI{"tossLostBowlUI"};
    Bound<Node> coin{"coin"};
    Bound<Node> tossLine{"tossLine"};
    Bound<Text> tossText{"tossText"};
    bool isHeads = false;
    bool tossWon = false;
    bool isMyCareerMatch = false;
    std::string playerTeam;
    std::string opponentTeam;
    std::string teamIdWhoWonToss;
    std::string teamIdWhoWonTossDecision;
};

}  // namespace game
