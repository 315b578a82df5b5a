/*
 * Steers the computer's batting by a prediction that gives batsmen a share of runs and the side a
 * target score. The prediction is made at the start of the innings and again once the opening pair
 * is chosen, when the shares are handed to the batsmen's AI. A dismissal well short of the share
 * renews it, but the new shares wait in `applyPredictionResults` until the next batsman arrives.
 * The remaining methods read the same prediction to judge quotas, wickets and the chase.
 */
#include "game/match/play/sides/batting/ai_batting_controller.h"

#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/bowling_attack.h"
#include "game/match/play/sides/batting/batting_controller.h"

#include "base/log.h"

namespace game {
namespace {

/// A batsman who is out further short of his share than this upsets the prediction.
constexpr int CONTIGENCY_RUNS = 2;

}  // namespace

void AIBattingController::UpdatePredictionResults() {
    const ScoreController& score = *scene.scoreController;
    // With all wickets gone there is nobody left to predict for, so the last prediction stands.
    if (score.Wickets() >= MAX_WICKETS) return;
    // If no new list comes back, the previous prediction is kept.
    predictionResult = score.GenerateBatsmenScoreList().value_or(predictionResult);
    // A real target takes precedence; while none is set, the predicted score serves as the goal.
    AITargetScore = score.TargetRuns() != 0 ? score.TargetRuns() : predictionResult.targetScore;
}

void AIBattingController::StartInnings() {
    // Clearing `hasPair` keeps `SetScoresToBatsmen` from reaching for a striker before the new
    // pair is chosen.
    hasPair = applyPredictionResults = false;
    UpdatePredictionResults();
}

void AIBattingController::Ready() {
    if (!scene.match->IsAITeamBatting()) return;
    Batsman& batsman = *scene.battingController->GetBatsman(StumpLocation::Upper);
    // Headgear follows the bowling: a helmet unless it is spin, and against spin a hat for the
    // captain and a cap for the others.
    if (!scene.battingSide->IsSpinBowling()) {
        batsman.WearHelmet();
    } else if (batsman.GetProfile().isCaptain) {
        batsman.WearHat();
    } else {
        batsman.WearCap();
    }
}

void AIBattingController::BatsmenSelected() {
    // Must be set before `SetScoresToBatsmen`, which does nothing without it.
    hasPair = true;
    UpdatePredictionResults();
    SetScoresToBatsmen();
}

void AIBattingController::NewBatsmanSelected(Batsman& newBatsman) {
    // Reads and clears the flag in one step, so a renewed prediction is dealt out once. In that
    // case the partner's share has changed as well, and both batsmen get theirs; otherwise only
    // the newcomer does.
    if (std::exchange(applyPredictionResults, false)) {
        SetScoresToBatsmen();
    } else {
        GiveShare(newBatsman);
    }
}

void AIBattingController::BatsmanOut(int id) {
    const auto* share = ShareOf(id);
    // With a share of 30, being out on 28 is close enough and changes nothing, while 27 leaves 3
    // runs missing and renews the prediction. A batsman without a share, or past it, changes
    // nothing either.
    if (!share || share->totalRuns - scene.battingSide->GetBatsmanRuns(id) <= CONTIGENCY_RUNS) return;
    UpdatePredictionResults();
    applyPredictionResults = true;
}

void AIBattingController::SetScoresToBatsmen() {
    if (!hasPair) return;
    GiveShare(*scene.battingSide->GetStriker());
    GiveShare(*scene.battingSide->GetNonStriker());
}

// The pointer leads into `predictionResult`, so don't hold it across `UpdatePredictionResults`.
// Null means the prediction has no entry for this id.
const AutoScore::PredictionResult::Runs* AIBattingController::ShareOf(int id) const {
    const auto found = predictionResult.runs.find(id);
    return found == predictionResult.runs.end() ? nullptr : &found->second;
}

/// A batsman whom the prediction has left out plays the next man's share.
void AIBattingController::GiveShare(Batsman& batsman) const {
    const auto* share = ShareOf(batsman.Id());
    if (!share) share = ShareOf(scene.match->GetNextAIBatsmanId());
    // If the next man has no share either, the batsman gets a default one.
    batsman.AI()->SetPredictedRuns(share ? *share : AutoScore::PredictionResult::Runs{});
}

bool AIBattingController::IsCurrentBatsmanQuotaOver(int id, int runs) const {
    const auto* share = ShareOf(id);
    // A batsman without a share is never over his quota, although `GetCurrentBatsmanQuotaRuns`
    // reports 0 for him.
    return share && runs >= share->totalRuns;
}

int AIBattingController::GetCurrentBatsmanQuotaRuns(int id) const {
    const auto* share = ShareOf(id);
    return share ? share->totalRuns : 0;
}

bool AIBattingController::IsBouncer() const {
    return scene.bowlingAttack->IsBouncerBall();
}

BowlingDifficultyType AIBattingController::GetBowlingType() const {
    return scene.bowlingAttack->GetIntent();
}

void AIBattingController::PlayShot(float shotAngle, bool isLoft, bool isLHBatsman) {
    const PlayType playType = scene.battingSide->GetPlayType(shotAngle, isLoft, isLHBatsman);
    scene.battingSide->GetStriker()->PlayShot(playType, shotAngle);
    base::LogInfo("PlayType={}", static_cast<int>(playType));
}

bool AIBattingController::AreWicketsDue() const {
    // True while fewer wickets have fallen than predicted: 4 down with 6 predicted leaves wickets
    // due.
    return scene.scoreController->Wickets() < predictionResult.totalWickets;
}

ChaseState AIBattingController::GetChaseState() const {
    const BattingSide& side = *scene.battingSide;
    // Kept as a fraction so that part overs count: 15 balls are 2.5 overs, and 20 runs still to
    // get then require 8 an over.
    const float oversRemaining = static_cast<float>(side.GetBallsRemaning()) / BALLS_PER_OVER;
    return {.currentRunRate = side.GetCurrentRunRate(),
            .requiredRunRate = (AITargetScore - scene.scoreController->RunsTaken()) / oversRemaining,
            .isChasing = side.IsChasing(),
            .ballsRemaining = side.GetBallsRemaning()};
}

// The required rate and the runs needed are measured against `AITargetScore`, so they have a goal
// in a first innings too. The risk test instead compares the format's risk rate with the score
// controller's own target rate. Level rates do not count as ahead, but a target rate equal to the
// risk rate does call for risks.
int AIBattingController::GetInfluencedRuns(int runs) const {
    const Match& match = *scene.match;
    const ScoreController& score = *scene.scoreController;
    const ChaseState chase = GetChaseState();
    const float risk = GetRiskRunRateForTotalOvers(match.GetCurrentMatchFormat(),
                                                   match.GetCurrentMatchOvers(), match.difficulty);
    return InfluenceRuns(runs, {.difficulty = match.difficulty,
                                .totalOvers = match.GetCurrentMatchOvers(),
                                .ballsComplete = score.BallsComplete(),
                                .ballsRemaining = score.BallsRemaining(),
                                .runsNeeded = AITargetScore - score.RunsTaken(),
                                .isAheadOfRate = chase.currentRunRate > chase.requiredRunRate,
                                .mustTakeRisks = risk <= score.TargetRunRate(),
                                .intent = scene.bowlingAttack->GetIntent()});
}

}  // namespace game
