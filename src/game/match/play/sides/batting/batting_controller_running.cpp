// The pair between the wickets: calling and counting runs, and the questions that decide a run-out.
#include "game/match/play/core/detectors.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/ai_batting_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"

namespace game {
namespace {

// Compared with runsMade before it is raised: with three runs called a fourth is still allowed,
// with four the next call is refused.
constexpr int MAX_RUN_TAKES_PER_BALL = 4;

}  // namespace

// Both men must be ready, because a run is always called for the pair; one who is not ready holds
// back the other.
bool BattingController::CanReRun() const {
    return !thisBall.ballReachedBoundary && thisBall.runsMade < MAX_RUN_TAKES_PER_BALL &&
           parts.batsman1->CanReRun() && parts.batsman2->CanReRun();
}

// runsMade counts runs called, while runsTaken counts runs completed at the creases. A request
// that comes too early or goes over the limit is dropped without a trace.
void BattingController::Run() {
    if (!CanReRun()) return;
    thisBall.isRunMade = true;
    for (const Ref<Batsman>& batsman : Pair()) batsman->Run();
    ++thisBall.runsMade;
}

bool BattingController::CanCancelRun() const {
    return parts.batsman1->CanCancelRun() && parts.batsman2->CanCancelRun();
}

// Lowering runsMade gives the cancelled run back to the limit of four. isRunMade stays true, so
// CallOffRunning still puts the pair back in place.
void BattingController::CancelRun() {
    if (!CanCancelRun()) return;
    for (const Ref<Batsman>& batsman : Pair()) batsman->CancelRun();
    --thisBall.runsMade;
}

/// Each batsman's crease is half a run.
void BattingController::BatsmanReachedCrease() {
    // Once the ball has reached the boundary or a wicket has fallen, arrivals no longer add to the
    // score.
    if (thisBall.ballReachedBoundary || thisBall.wicket) return;
    // The first arrival makes 0.5 and returns; the second makes 1, which scores one run and leaves
    // 0. A third waits at 0.5 for its partner. Halves are exact in a float, so the test against 1
    // is exact too.
    thisBall.runsCount += 0.5f;
    if (thisBall.runsCount < 1) return;
    thisBall.runsCount -= 1;
    ++thisBall.runsTaken;
    scene.match->AddRuns(1);
}

// If no run was called on this ball the pair has not left its places, and the strike is left as it
// is.
void BattingController::CallOffRunning() {
    if (!thisBall.isRunMade) return;
    RestoreBatsmen();
    SetStrikerAndNonStriker();
}

// The detectors belong to the ends and not to the men: the upper end always uses the striker's
// detector, whoever is standing there after a run.
Ref<CreaseDetector> BattingController::CreaseAt(StumpLocation end) const {
    return end == StumpLocation::Upper ? parts.strikerCreaseDetector : parts.nonStrikerCreaseDetector;
}

bool BattingController::BatsmanInsideCrease(StumpLocation end) const {
    return CreaseAt(end)->IsBatsmanInside();
}

float BattingController::BatsmanCreaseEnterTime(StumpLocation end) const {
    return CreaseAt(end)->BatsmanEnterTime();
}

// batsman2 is answered without a check when batsman1 is heading elsewhere, so he may not be
// running to this end either. A caller that cares must compare TargetStump itself, as
// BatsmanCreaseDistance does.
Ref<Batsman> BattingController::GetBatsman(StumpLocation runningTo) const {
    return parts.batsman1->TargetStump() == runningTo ? parts.batsman1 : parts.batsman2;
}

// Zero also means that neither man is heading for this end, not only that someone has arrived.
float BattingController::BatsmanCreaseDistance(StumpLocation end) const {
    const Ref<Batsman> batsman = GetBatsman(end);
    return batsman->TargetStump() == end ? batsman->CreaseDistance() : 0;
}

StumpLocation BattingController::GetRunOutTargetStump(Fielder& fielder) const {
    using enum StumpLocation;
    // With only the striker in play there is one possible end, so the distances are not looked at.
    if (mode == Mode::StrikerOnly) return GetStriker()->TargetStump();
    const Vec3 from = fielder.node->Position();
    const float toUpper = SqrDistance(from, scene.stumpController->GetStumpTarget(Upper, from, false));
    const float toLower = SqrDistance(from, scene.stumpController->GetStumpTarget(Lower, from, false));
    // At equal distances the throw goes to the lower end if a batsman is already home at the upper
    // one, and otherwise to the upper end.
    if (toUpper == toLower) return BatsmanInsideCrease(Upper) ? Lower : Upper;
    return toUpper < toLower ? Upper : Lower;
}

// The limit applies to a computer's batsman only: he cannot be caught until his quota has expired.
bool BattingController::CanFielderCatchBall() const {
    return scene.match->IsPlayerTeamBatting() || GetStriker()->AI()->QuotaExpired();
}

// With runsMade back at zero the pair may call up to four more runs. Runs already passed to the
// match by BatsmanReachedCrease are not taken back here.
void BattingController::OverThrow() {
    thisBall.runsTaken = thisBall.runsMade = 0;
    GetStriker()->AI()->OverThrow();
}

// The striker's AI reacts as it does to an overthrow, but the counts of this ball go on, so runs
// already called still use up the limit.
void BattingController::BallMissedByFielder() {
    GetStriker()->AI()->OverThrow();
}

void BattingController::BallThrownToStump() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->BallReachingStump();
}

// One man still running is enough here, whereas the dive and relax questions below need both.
bool BattingController::AreBatsmenRunning() const {
    return std::ranges::any_of(
        Pair(), [](const Ref<Batsman>& batsman) { return batsman->CurrentState() == Batsman::State::Run; });
}

bool BattingController::canDive() const {
    return GetStriker()->CanDive() && GetNonStriker()->CanDive();
}

bool BattingController::isRunRelax() const {
    return GetStriker()->ISRUNRELAX() && GetNonStriker()->ISRUNRELAX();
}

void BattingController::PlayIdleForBatsmen() {
    for (const Ref<Batsman>& batsman : Pair()) batsman->IdleFromRun();
}

void BattingController::StumpHit() {
    GetStriker()->AI()->stopRunning();
}

// The flag is raised before the batsmen are told, so an arrival at a crease from then on scores
// nothing.
void BattingController::Wicket(int batsmanId) {
    thisBall.wicket = true;
    for (const Ref<Batsman>& batsman : Pair()) batsman->Wicket();
    parts.aiBattingController->BatsmanOut(batsmanId);
}

}  // namespace game
