// The computer's view of a batting innings: one prediction of how the rest of it will go, shared out among
// the batsmen, and made afresh when one of them falls well short of his share.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/batting/ai_batting_rules.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/players/computer_batting.h"
#include "game/match/play/scoring/auto_score.h"

namespace game {

class Batsman;

class AIBattingController final : public Component, public ComputerBatting {
public:
    void StartInnings();
    /// Before every ball the computer's batsman at the striker's end dresses for the bowler: a helmet against
    /// pace; against spin a sun hat for the captain and a cap for anyone else.
    void Ready();
    /// The batsmen keep the shares they hold until they are given new ones.
    void UpdatePredictionResults();
    void BatsmenSelected();
    void NewBatsmanSelected(Batsman& newBatsman);
    void BatsmanOut(int id);
    /// Both batsmen start afresh on the present prediction.
    void SetScoresToBatsmen();

    bool IsCurrentBatsmanQuotaOver(int id, int runs) const;
    /// 0 for a batsman the prediction has no share for.
    int GetCurrentBatsmanQuotaRuns(int id) const;
    /// -1 while more wickets are due, else 1.
    int QuotaComplete() const { return AreWicketsDue() ? -1 : 1; }
    /// The rate still needed to reach the side's target.
    float GetAIPredictedRunRate() const { return GetChaseState().requiredRunRate; }
    bool IsBouncer() const;
    BowlingDifficultyType GetBowlingType() const;
    /// Plays the striker's shot at that angle, as the shot table has it.
    void PlayShot(float shotAngle, bool isLoft, bool isLHBatsman);
    /// Fewer have fallen than were predicted.
    bool AreWicketsDue() const override;
    ChaseState GetChaseState() const override;
    /// The planned runs of a ball, bent by the state of the innings.
    int GetInfluencedRuns(int runs) const;

private:
    const AutoScore::PredictionResult::Runs* ShareOf(int id) const;
    void GiveShare(Batsman& batsman) const;

    const MatchScene& scene = CurrentMatch();
    AutoScore::PredictionResult predictionResult;
    int AITargetScore = 0;
    bool hasPair = false;
    /// A new prediction waits for the next change of batsman.
    bool applyPredictionResults = false;
};

}  // namespace game
