// The confidence of striker and bowler. The events of a ball run up an account, which is settled when the
// ball is over and written back into the two players' skills.
#pragma once

#include "game/batting/confidence_rules.h"
#include "game/batting/i_player.h"

namespace game {

class ConfidenceMeterUI;

class ConfidenceMeter final : public Component {
public:
    explicit ConfidenceMeter(Ref<ConfidenceMeterUI> bars);

    void InningsReset();
    void OverComplete();
    void SetBatsman(Ref<IPlayer> striker);
    void SetBowler(Ref<IPlayer> currentBowler);

    void BatsmanSecuredRuns(int runs);
    /// The points of runs that a boundary will not take back.
    void UpdateRunsSecured(int runs) { Add(rules.singleRun, runs); }
    void BallReachedBoundary() { ReplaceRuns(rules.boundary); }
    void BallReachedSixer() { ReplaceRuns(rules.sixer); }
    void BallMissed() { Add(rules.missed); }
    void BatsmanDefended() { Add(rules.defence); }
    void BatsmanHurted() { Add(rules.hurt); }
    void Wicket() { Add(rules.wicket); }
    void WideOrNoBall() { Add(rules.wideOrNoBall); }
    /// Settles the ball's account. A player who was replaced meanwhile loses his points.
    void Reset();

    /// The energy drink.
    void IncrementBatsmanConfidence();
    float GetCurrentConfidence() const { return batsman.confidence; }
    float GetStrikerConfidence() const;
    /// How long a ball would take to arrive for a batsman this much more or less sure of himself than the
    /// bowler: longer the less sure he is, and longer still on the hardest level.
    float CalculateBallReachTime(float actualReachTime) const;

private:
    struct Account {
        Ref<IPlayer> player;
        int id = 0;
        float confidence = 0;

        bool IsStillHis() const { return player && player->GetProfile().id == id; }
    };

    void Add(ConfidencePoints earned, int times = 1);
    void ReplaceRuns(ConfidencePoints earned);
    void ShowBatsman();

    Ref<ConfidenceMeterUI> confidenceMeterUI;
    int difficulty;
    ConfidenceRules rules;
    Account batsman;
    Account bowler;
    ConfidencePoints points;
    int runsSecured = 0;
};

}  // namespace game
