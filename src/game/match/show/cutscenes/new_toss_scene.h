// The toss in the middle before a two-innings match: the user calls, the coin falls, and the winner bats or
// bowls. The call favours heads, as the game always has; the older `TossScene` is a fair coin.
#pragma once

#include <string>

#include "game/match/play/core/comment.h"
#include "game/match/show/cutscenes/toss_panels.h"

namespace game {

struct TossOutcome {
    bool userWins = false;
    Comment result = Comment::ResultIsHeads;
};
/// `draw` is 0..9: a heads call wins at 7 or under, a tails call only at 9.
TossOutcome NewTossCall(bool callsHeads, int draw);
/// The older, fair toss: the user wins when the draw (0 or 1) differs from his call (1 for heads).
bool FairTossCall(bool callsHeads, int draw);

/// A match that would open with the anthems: a world cup, the cup of Asia or a one-day match between two
/// national sides.
bool IsNationalAnthemMatch(int matchFormat, const std::string& playerTeamType,
                           const std::string& opponentTeamType);

class NewTossScene final : public TossPanels {
public:
    static constexpr float choosePlayUITime = 2.5f;
    static constexpr float showCoinUITime = 2.0f;
    static constexpr float playerDecideUITime = 1.5f;
    static constexpr float oppoDecideUITime = 2.0f;
    static constexpr float HOST_COMMENT_DELAY = 3;
    static constexpr float DECISION_DELAY = 0.5f;
    static constexpr float OPPONENT_DECISION_DELAY = 3;
    /// From the second camera move to the third, once the coin is down.
    static constexpr float COIN_DOWN_DELAY = 2;

    void ShowToss();

private:
    void Call(bool heads) override;
    void Decide(bool bat) override;
    void OnStart() override;
    void ShowChoosePlayUI();
    void CoinIsDown();
    void TossCoin();
    void HostTossWinComment();
    void PlayerDecision();
    void OppoDecision();
    void PlayerIsBatting();
    void PlayerIsBowling();
    bool IsPlayingXIIntroNeeded() const;
    bool IsAutoCalled() const;
    void SetAccessories();

    bool isMyCareerMatch = false;
    std::string teamIdWhoWonToss;
    std::string teamIdWhoWonTossDecision;
};

}  // namespace game
