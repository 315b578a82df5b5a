/*
 * Plays a computer batsman through each ball. The bowler's decision starts FaceBall, which turns
 * his share of the predicted score into a number of runs, plans a shot for it and hands over to
 * StepAndTime to move into line and strike. Running is a separate routine, started by MakeRuns and
 * cut short when a fielder has the ball. The handles batting and running hold one routine each,
 * and the old one is stopped before another takes its place. The share outlasts a single ball, so
 * Reset() leaves it alone.
 */
#include "game/match/play/players/ai_batsman.h"

#include "base/random.h"
#include "engine/host/preferences.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/stump.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/bowling_attack.h"
#include "game/match/play/players/computer_batting.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/stumps.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr float THINKING_TIME = 1;
constexpr float FOLLOW_THROUGH_TIME = 1;

/// A fielder this near either wicket, squared, makes him think twice about a run.
constexpr float BALL_STUMP_SQR_RANGE = 70000;

/// Of the balls that take the edge once his share is used up, he goes after so many in a hundred.
constexpr int EDGE_CHANCE = 60;
constexpr int FREE_HIT_RUNS = 6;
constexpr float NEVER_STEP = 180;
constexpr float COMPUTER_MOVEMENT_SQR_RANGE = 250;

bool WantsAnEdge(BowlingDifficultyType intent) {
    using enum BowlingDifficultyType;
    return intent == WicketBall_Bowled || intent == WicketBall_OF_OffsideCatch ||
           intent == WicketBall_OF_StraightCatch;
}

}  // namespace

/// The batsman holds his mind as a `BatsmanMind`; the sides want all of it.
Ref<AIBatsman> Batsman::AI() const {
    // Null when his mind is of another kind.
    return dynamic_cast<AIBatsman*>(mind.Get());
}

bool AIBatsman::IsOnStrike() const {
    return enableAutoPlay && batsman->IsStriker();
}

// The share counts from this moment, so his present runs and balls are kept as the base. Given 12
// runs when on 20, he has 12 + 20 - 20 = 12 remaining, and 7 once he is on 25.
void AIBatsman::SetPredictedRuns(AutoScore::PredictionResult::Runs share) {
    const Score::BatsmanScore& line = scene.scoreController->GetBatsmanScore(batsman->Id());
    predictedRuns = std::move(share);
    expectedScore = previousTakenScore = line.runs;
    previousConsumedBalls = line.balls;
}

void AIBatsman::Reset() {
    quotaExpired = false;
    batting.Stop();
    running.Stop();
}

void AIBatsman::BowlerDecidedBallPitchAndDirection(Vec3 pitch, Vec3 target, BallLength length, bool freeHit) {
    const Stumps& stumps = *scene.stumps;
    if (!IsOnStrike() || !stumps.IsRightBall(pitch, target)) return;
    // Set anew for each ball, before FaceBall starts, because EdgeIt() may raise it for the ball
    // being faced.
    MIN_PLAYABLE_ANGLE = PlayableAngle(length, stumps.IsStumpBall(target, MidStumpPosition), pitch.x);
    batting.Stop();
    batting = StartRoutine(FaceBall(pitch, target, length, freeHit));
}

int AIBatsman::RunsRemaining() const {
    return predictedRuns.totalRuns + previousTakenScore -
           scene.scoreController->GetBatsmanScore(batsman->Id()).runs;
}

int AIBatsman::BallsRemaining() const {
    return predictedRuns.totalBalls + previousConsumedBalls -
           scene.scoreController->GetBatsmanScore(batsman->Id()).balls;
}

bool AIBatsman::CanTakeRun() const {
    return scene.battingSide->LastStrikeResult() != StrikeResult::bp_bodyhit;
}

int AIBatsman::GetInfluencedAIRuns() const {
    return Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH) == GameData::TEST ? 4 : 6;
}

// To be called once a ball, as each call may move expectedScore on. With 10 expected, 2 planned
// for this ball and 9 scored, he aims for 12 - 9 = 3; a batsman ahead of his plan can get a
// negative number. A used-up share is dealt with first, even on a free hit.
int AIBatsman::RunsToAimFor(Vec3 target, bool freeHit) {
    const Score::BatsmanScore& line = scene.scoreController->GetBatsmanScore(batsman->Id());
    const bool isEdgeBall = Stumps::IsNickBall(target, batsman->IsLeftHand());
    if (RunsRemaining() < 1 || BallsRemaining() < 1) return PlayOutQuota(isEdgeBall);

    // A free hit takes nothing from the plan.
    if (!freeHit) expectedScore += predictedRuns.NextRun();
    if (!scene.match->IsMultiplayerMode() && isEdgeBall && WantsAnEdge(scene.bowlingAttack->GetIntent())) {
        return EdgeIt();
    }
    // This ball's planned runs, and whatever he is behind the plan.
    return freeHit ? FREE_HIT_RUNS : expectedScore - line.runs;
}

// With no wicket due he goes on for singles. Otherwise quotaExpired opens the way to his
// dismissal, and he either hangs his bat out or plays for more.
int AIBatsman::PlayOutQuota(bool isEdgeBall) {
    quotaExpired = scene.computerBatting->AreWicketsDue();
    if (!quotaExpired) return 1;
    return isEdgeBall && RandomInt(0, 100) < EDGE_CHANCE ? EdgeIt() : RandomInt(2, 5);
}

/// He stays put and hangs his bat out.
int AIBatsman::EdgeIt() {
    // StepAcross returns at once for an angle below this threshold, and 180 is the widest angle
    // there can be between two directions.
    MIN_PLAYABLE_ANGLE = NEVER_STEP;
    return 0;
}

Routine AIBatsman::FaceBall(Vec3 pitch, Vec3 target, BallLength length, bool freeHit) {
    co_await Seconds(THINKING_TIME);
    BattingSide& side = *scene.battingSide;
    // Worked out after the pause, from the score and the chase as they stand by then.
    curTargetRun = TemperRuns(RunsToAimFor(target, freeHit), scene.computerBatting->GetChaseState());

    const bool isLeftHand = batsman->IsLeftHand();
    PlannedShot plan = PlanShot(
        curTargetRun, {length, side.IsSpinBowling(), pitch.x, target.x, side.GetBouncersCount()}, isLeftHand);
    // The kind of shot is settled in three tries: the plan's own, the side's choice for the angle,
    // and last a defence that suits the length.
    if (plan.playType == PlayType::None)
        plan.playType = side.GetPlayType(plan.angle, plan.isLoft, isLeftHand);
    if (plan.playType == PlayType::None) plan.playType = DefenceAgainst(length);
    const Batsman::PlayProperty* shot = batsman->GetPlayProperty(plan.playType);
    // He has no such shot, so he lets the ball go without one.
    if (!shot) co_return;

    co_await StepAndTime(pitch, target, plan.playType, plan.angle, ActionTime::Perfect);
}

Routine AIBatsman::StepAndTime(Vec3 pitch, Vec3 target, PlayType playType, float angle, ActionTime wanted) {
    const Batsman::PlayProperty* shot = batsman->GetPlayProperty(playType);
    // Checked here too, because GetOut() starts this routine without FaceBall.
    if (!shot) co_return;
    co_await StepAcross(pitch, target, playType);
    // Relies on the order of ActionTime: values below the wanted one mean wait, and TooLate must
    // not be among them, or the loop would not end.
    ActionTime timing;
    while ((timing = batsman->GetActionTime(batsman->GrabPoint(*shot))) < wanted) co_await NextFrame();
    // A slow frame can jump the perfect window altogether.
    if (timing != ActionTime::TooLate) batsman->PlayShot(playType, angle);
}

/// He steps for as long as that brings his bat nearer the line, and no longer than the ball is in the hand.
Routine AIBatsman::StepAcross(Vec3 pitch, Vec3 target, PlayType playType) {
    // Asks for the grab point on each call, so the angle follows him as he moves. The shot must
    // exist, which StepAndTime has checked.
    const auto offTheLine = [&](Vec3 shift) {
        return AngleOffTheLine(pitch, target,
                               batsman->GrabPoint(*batsman->GetPlayProperty(playType)) + shift);
    };
    const float before = offTheLine(Vec3(0));
    if (before < MIN_PLAYABLE_ANGLE) co_return;
    // Tries one unit to the right, and takes the left if that is no better. The next test keeps
    // him still when neither side helps.
    const Vec3 step = offTheLine(AXIS_RIGHT) < before ? AXIS_RIGHT : -AXIS_RIGHT;
    if (offTheLine(step) >= before) co_return;

    // Shuffle() takes the root of this, so he may go about 15.8 units to either side of x = 0.
    batsman->MAX_MOVEMENT_SQR_RANGE = COMPUTER_MOVEMENT_SQR_RANGE;
    batsman->Move(SwipeTouch::Begin);
    batsman->Move(step.x > 0 ? SwipeTouch::Right : SwipeTouch::Left);
    while (scene.ball->IsStopped() && offTheLine(step) < offTheLine(Vec3(0))) co_await NextFrame();
    // Without this Shuffle() would go on carrying him towards the end of his range.
    batsman->Move(SwipeTouch::End);
}

void AIBatsman::MakeRuns(int runs) {
    running.Stop();
    running = StartRoutine(RunFor(runs));
}

Routine AIBatsman::RunFor(int runs) {
    co_await Seconds(FOLLOW_THROUGH_TIME);
    BattingSide& side = *scene.battingSide;
    if (!CanTakeRun()) co_return;
    // Asks again every frame until the count is reached, so Run() has to bear being called while a
    // run is under way.
    while (side.GetRunningBtwWicketsRuns() < runs) {
        side.Run();
        co_await NextFrame();
    }
}

Routine AIBatsman::TurnBack() {
    co_await Seconds(FOLLOW_THROUGH_TIME);
    co_await Until([this] { return scene.battingSide->CanCancelRun(); });
    scene.battingSide->CancelRun();
}

void AIBatsman::BallCaughtByFielder(Fielder& fielder) {
    if (!IsOnStrike()) return;
    // Comes before the tests below, so no further run is asked for even when he need not turn
    // back.
    running.Stop();
    const Vec3 upper = scene.stumps->UpperStump().Position();
    const Vec3 lower = scene.stumps->LowerStump().Position();
    const Vec3 ball = fielder.node->Position();
    if (batsman->CurrentState() != Batsman::State::Run) return;
    // The limit is a square: 70000 is a distance of about 265 units.
    if (std::min(SqrDistance(ball, upper), SqrDistance(ball, lower)) >= BALL_STUMP_SQR_RANGE) return;

    const Vec3 feet = batsman->node->Position();
    const bool isNearerUpper = SqrDistance(feet, upper) < SqrDistance(feet, lower);
    // Past halfway means nearer to the wicket he is heading for. Nearer the upper one but bound
    // for the lower gives true == false, so he turns back.
    const bool isPastHalfway = isNearerUpper == (batsman->TargetStump() == StumpLocation::Upper);
    if (!isPastHalfway) running = StartRoutine(TurnBack());
}

void AIBatsman::OverThrow() {
    if (IsOnStrike()) MakeRuns(1);
}

}  // namespace game
