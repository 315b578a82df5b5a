// The confidence of striker and bowler. The events of a ball run up an account, which is settled when the
// ball is over and written back into the two players' skills.
#pragma once

#include "game/match/play/batting/confidence_rules.h"
#include "game/match/play/batting/i_player.h"

namespace game {

class ConfidenceBars;

class ConfidenceMeter final : public Component {
public:
    explicit ConfidenceMeter(Ref<ConfidenceBars> bars);

    void InningsReset();
    void OverComplete();
    void SetBatsman(Ref<IPlayer> striker);
    void SetBowler(Ref<IPlayer> currentBowler);

    void BatsmanSecuredRuns(int runs);
    /// The points of runs that a boundary will not take back.
    void UpdateRunsSecured(int runs) {
        Add(rules.BATSMAN_POINTS_SINGLE_RUN, rules.BOWLER_POINTS_SINGLE_RUN, runs);
    }
    void BallReachedBoundary() { ReplaceRuns(rules.BATSMAN_POINTS_BOUNDARY, rules.BOWLER_POINTS_BOUNDARY); }
    void BallReachedSixer() { ReplaceRuns(rules.BATSMAN_POINTS_SIXER, rules.BOWLER_POINTS_SIXER); }
    void BallMissed() { Add(rules.BATSMAN_POINTS_BALL_MISSED, rules.BOWLER_POINTS_BATSMAN_MISS); }
    void BatsmanDefended() { Add(rules.BATSMAN_POINTS_DEFENCE, rules.BOWLER_POINTS_BATSMAN_DEFENCE); }
    void BatsmanHurted() { Add(rules.BATSMAN_POINTS_HURT, rules.BOWLER_POINTS_BATSMAN_HURT); }
    void Wicket() { Add(0, rules.BOWLER_POINTS_WICKET); }
    void WideOrNoBall() { Add(0, rules.BOWLER_POINTS_WIDE_NOBALL); }
    /// Settles the ball's account. A player who was replaced meanwhile loses his points.
    void Reset();

    /// The energy drink.
    void IncrementBatsmanConfidence();
    float GetCurrentConfidence() const { return batsmanConfidence; }
    float GetStrikerConfidence() const;
    /// How long a ball would take to arrive for a batsman this much more or less sure of himself than the
    /// bowler: longer the less sure he is, and longer still on the hardest level.
    float CalculateBallReachTime(float actualReachTime) const;

private:
    void Add(float forBatsman, float forBowler, int times = 1);
    void ReplaceRuns(float forBatsman, float forBowler);
    void ShowBatsman();
    /// The player is still the one whose profile was taken at the start of the ball.
    static bool IsStillHis(const Ref<IPlayer>& player, const Player& profile);

    Ref<ConfidenceBars> confidenceMeterUI;
    int difficulty;
    ConfidenceRules rules;
    Ref<IPlayer> batsman;
    Ref<IPlayer> bowler;
    Player batsmanProfile;
    Player bowlerProfile;
    float batsmanConfidence = 0;
    float bowlerConfidence = 0;
    /// The account of this ball.
    float batsmanPoints = 0;
    float bowlerPoints = 0;
    int runsSecured = 0;
};

}  // namespace game
