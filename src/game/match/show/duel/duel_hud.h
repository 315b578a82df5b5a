// The live score of a duel: both innings side by side, the cards of the men in play, and the user's streaks.
// It shows what it is given; the exchange decides when a ball is final.
#pragma once

#include "game/match/play/duel/duel_rules.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/duel/game_play_trophy_handling.h"
#include "game/match/show/hud/ball_information_panel.h"

namespace game {

/// One side's score card: the total, this over's six balls, and the burst that announces the latest.
class DuelScoreCard final : public Component {
public:
    void ShowBall(const DuelInnings& innings, int sixDistance);
    void ResetBallInfo();
    /// The total and the overs as the other device publishes them, with no ball to announce.
    void ShowTotals(int runs, int wickets, int balls);

    Bound<Transition> card{"card"};
    Bound<Text> team{"team"};

private:
    void AnimateScoreObjects(int runs, int sixDistance);

    Bound<Text> score{"score"}, lastBallScore{"burst/runs"}, distance{"burst/distance"};
    Bound<Text> oversText{"oversText"};
    Bound<Node> burst{"burst"}, sixBadge{"burst/six"};
    BoundList<BallInformationItem> bowlingItems{"balls"};
};

class DuelHud final : public Component {
public:
    void SetScoreForPlayer(const DuelScore& score, int sixDistance);
    void UpdateOvers(const DuelScore& score);
    void ShowOverLabel(const std::string& label);
    void UpdateLead(int lead);
    void ShowScoreBoard(bool show);

    void SetPlayersData(const Player& striker, const Player& nonStriker);
    void SetOppoBowlerData(const Player& bowler);
    void ShowOppoAndPlayerCards(bool show);
    void ShowBatsmenData(const Player& batsman);

    /// Two sixes or more in a row.
    bool IsOnFire() const { return continuousSixCount >= 2; }

    Bound<DuelScoreCard> player{"player"}, opponent{"opponent"};

private:
    void OnBind() override;
    void CountStreaks(int runs);
    void RemarkOnHatTrick();
    void HideBatsmenData();

    const MatchShow& scene = CurrentShow();
    Bound<GamePlayTrophyHandling> gamePlayTrophyHandling{""};
    Bound<Text> playerOvers{"overs/label"}, playerNonStriker{"striker/detail"},
        oppoBowler_Skill{"bowler/detail"};
    Bound<Node> striker{"striker"}, bowler{"bowler"}, newBatsman{"newBatsman"};
    Bound<Transition> bottomCards{"cards"}, anim_BatsmenData{"newBatsman"};
    BoundList<Node> newBatsmanSkills{"newBatsman/skills"};
    Bound<Node> onFireCard{"onFire"};

    int continuousSixCount = 0;
    int continuousFourCount = 0;
    int opponentProfileTaps = 0;
};

}  // namespace game
