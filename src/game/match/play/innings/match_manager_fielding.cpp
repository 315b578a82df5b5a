// A ball in a fielder's hands: catches, the keeper's take, wides, throws and run-outs.
#include "game/match/play/innings/match_manager.h"

#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

// A ball that reaches a fielder is turned into an outcome here. BallCaughtByFielder splits on who
// sent it: TakeShot handles what comes off the bat, TakeDelivery what comes from the bowler or
// from a throw. Either the ball is finished with a result and a delay, or it stays live while the
// fielder waits, throws or tests the stumps. Wickets are booked in the callback given to EndBall,
// not at the moment of the catch or the broken stumps. Once ballJustReachedBoundary is set, throws
// and run-out decisions do nothing.
constexpr float TAKE_DELAY = 0.5f;
constexpr float DECISION_DELAY = 1;
constexpr float DEAD_BALL_DELAY = 2;

/// A batsman this far inside his ground is not worth an appeal.
constexpr float BAD_RUN_OUT_DECISION_BATSMAN_CREASE_SQR_DISTANCE = 200;

// These limits apply to x after it has been mirrored for left-handers, so the leg side is positive
// for both hands.
constexpr float OFF_SIDE_WIDE = 11;
constexpr float LEG_SIDE_WIDE = 2.5f;
constexpr float BEHIND_THE_LEGS = 1;

/// Those stunts end in a celebration of their own.
bool IsSpectacular(StuntType stunt) {
    using enum StuntType;
    return stunt == BoundaryLineCross_Stunt_Catch || stunt == RunForwardDive_Catch ||
           stunt == SingleHand_Jump_Miss_Catch || stunt == Bowler_RightDive_Catch;
}

// The keeper answers for the Upper stumps and the bowler for the Lower ones; FielderCheckStumpHit
// relies on that pairing.
bool GuardsStumps(const Fielder& fielder) {
    return fielder.IsBowler() || fielder.IsKeeper();
}

}  // namespace

// Multiplying x by legSide lets one test serve both hands. With a right-hander at x = 2 the leg
// limit is max(2.5, 2 + 1) = 3, so a ball at 2.8 is fair and one at 3.2 is wide. A left-hander at
// -2 mirrors to the same limit, and a ball at -3.2 is wide. A ball that left no detector position
// is not called wide.
bool MatchManager::IsWideBall(bool isLefthand) const {
    const auto passed = scene.stumpController->GetWideDetectorCollisionPos();
    if (!passed) return false;
    const Batsman& striker = *scene.battingController->GetStriker();
    const float legSide = isLefthand ? -1 : 1;
    const float ball = passed->x * legSide;
    return ball < -OFF_SIDE_WIDE ||
           ball > std::max(LEG_SIDE_WIDE, striker.node->Position().x * legSide + BEHIND_THE_LEGS);
}

// The ended check comes first, so a late touch can neither change the state nor add the fielder to
// fieldersInvolved.
void MatchManager::BallCaughtByFielder(Fielder& fielder, Ball& ball) {
    if (HasBallEnded()) return;
    scene.story.fielded(fielder, ball);
    Enter(BallState::BallCaught);
    fieldersInvolved.push_back(fielder.GetProfile().id);
    ball.Thrower() == PlayerType::Batsman ? TakeShot(fielder, ball) : TakeDelivery(fielder, ball);
}

/// The ball comes from the bowler, or from another fielder's throw.
void MatchManager::TakeDelivery(Fielder& fielder, Ball& ball) {
    // A ball that has already pitched cannot be caught, so only one with no bounce counts;
    // no-balls, wides and free hits are ruled out as well.
    const bool couldBeEdge =
        fielder.IsKeeper() && ballType == BallType::GoodBall && !freeHit && ball.GroundPitchCount() <= 0;
    if (couldBeEdge && scene.battingController->IsBallTooClose()) return JudgeEdge(fielder);

    const bool missed = scene.fielderController->IsBallMissedByBatsman();
    // Here the ball was thrown in, or someone other than the keeper gathered it. The first two
    // returns keep it live for a run-out; otherwise any extra is booked and the ball ends.
    if (!fielder.IsKeeper() || ball.Thrower() != PlayerType::Bowler) {
        if (GuardsStumps(fielder) && !missed) return FielderCheckStumpHit(fielder);
        if (!GuardsStumps(fielder) && fielder.IsInField()) return fielder.WaitToRunOut(false);
        BookExtra();
        return EndBall(TAKE_DELAY, WithExtra(BallResult::None));
    }

    // Standing up to a spinner, the keeper looks for a stumping.
    const bool standingUp = scene.fielderController->IsSpinBowling();
    if (standingUp) FielderCheckStumpHit(fielder);
    // A no-ball is never turned into a wide. The type has to be settled before the extra is booked
    // and the result list is built.
    if (!IsNoBall() && IsWideBall(scene.battingController->GetStriker()->IsLeftHand()))
        ballType = BallType::Wide;
    BookExtra();
    EndBall(ballType == BallType::Wide && (standingUp || !missed) ? DECISION_DELAY : TAKE_DELAY,
            WithExtra(BallResult::None));
}

/// The umpire hears a true edge one time in two.
void MatchManager::JudgeEdge(Fielder& keeper) {
    scene.commentary->Queue(Comment::FieldingTeamAppeal);
    // The draw is made only when the catch is real, so a ball that missed the bat is always not
    // out.
    const bool out = scene.battingController->IsBallCaughtOut() && Utility::Probablity(0, 2);
    if (out) scene.fielderController->WicketByFielder(keeper);
    // The result is an attempt in both cases; the callback alone tells out from not out. The
    // striker's id is copied now, so the callback does not depend on who is on strike when it
    // runs.
    EndBall(DECISION_DELAY, {BallResult::Attempt_BallCaught}, [this, out, striker = Book().StrikerId()] {
        out ? Wicket(striker, WicketType::Caught) : scene.commentary->Play(Comment::NotOut);
    });
}

/// The ball comes off the bat.
void MatchManager::TakeShot(Fielder& fielder, Ball& ball) {
    // None of these balls can be a catch. A bowler or keeper tests the stumps at once, an
    // infielder holds the ball for a run-out, and a fielder further out throws it in.
    if (IsNoBall() || freeHit || ball.GroundPitchCount() > 0) {
        if (GuardsStumps(fielder)) return FielderCheckStumpHit(fielder);
        if (fielder.IsInField()) return fielder.WaitToRunOut(false);
        return FielderThrowBallToStump(fielder, false);
    }

    scene.commentary->Queue(Comment::CaughtByFielder);
    const BallPath* path = scene.strikeController->GetCurrentBallpath();
    // With no path there is no stunt to ask about, so the ordinary celebration plays.
    if (!path || !IsSpectacular(path->stunType)) scene.fielderController->WicketCelebrate();
    scene.fielderController->WicketByFielder(fielder);
    const BallResult outcome = fielder.IsBowler()   ? BallResult::Wicket_BallCaught_Bowler
                               : fielder.IsKeeper() ? BallResult::Wicket_BallCaught_Keeper
                                                    : BallResult::Wicket_BallCaught_Fielder;
    EndBall(TAKE_DELAY, {outcome}, [this, striker = Book().StrikerId()] {
        // AfterBall clears this flag again before the next ball.
        batsmanJustCaughtOut = true;
        Wicket(striker, WicketType::Caught);
    });
}

// The run-out test goes first. The ball is then closed only if the batsman is inside the crease at
// the end this fielder guards; otherwise it stays live.
void MatchManager::FielderCheckStumpHit(Fielder& fielder) {
    BattingController& batting = *scene.battingController;

    fielder.CheckRunOut();
    if (!GuardsStumps(fielder) ||
        !batting.BatsmanInsideCrease(fielder.IsKeeper() ? StumpLocation::Upper : StumpLocation::Lower))
        return;

    // The batsman is home, so the ball is dead.
    const bool played = HasBeen(BallState::BallPlayed);
    const bool ran = batting.RunsTaken() > 0;
    // A no-ball wins over the other results, then runs over the wide: an unplayed wide on which
    // the batsmen ran is reported as Byes, and as Wide only if they did not run.
    if (IsNoBall() || (!played && (ran || ballType == BallType::Wide))) {
        scene.fielderController->StopFielding();
        BookExtra();
        if (IsNoBall()) scene.confidenceMeter->WideOrNoBall();
        return EndBall(DECISION_DELAY, {IsNoBall() ? BallResult::NoBall
                                        : ran      ? BallResult::Byes
                                                   : BallResult::Wide});
    }
    // The stumps are checked when the callback runs, not now, so stumps broken in the meantime
    // keep it from starting the next ball.
    const auto unlessBroken = [this] {
        if (!scene.stumpController->IsStumpHit()) BeginNextBall();
    };
    SetBallResult(unlessBroken, DEAD_BALL_DELAY, {BallResult::None});
}

void MatchManager::FielderThrowBallToStump(Fielder& fielder, bool enableOverthrow) {
    if (ballJustReachedBoundary) return;
    scene.commentary->Queue(Comment::FielderSavesRuns);
    const StumpLocation end = scene.battingController->GetRunOutTargetStump(fielder);
    // The same target goes to the throw and to the overthrow handling, so both work from one
    // point.
    const Vec3 target = scene.stumpController->GetStumpTarget(end, fielder.node->Position(), enableOverthrow);
    fielder.ThrowToTarget(target);
    scene.fielderController->HandleOverThrow(target, fielder);
}

void MatchManager::OverThrow() {
    // With a batsman out or the innings over, no more runs may be taken, so the fielders' routines
    // are stopped instead.
    if (state == BallState::Out || gameStatus == GameStatus::GameEnded)
        return scene.fielderController->StopAllCouroutinesOfActiveFielders();
    scene.commentary->Play(Comment::OverThrow);
    scene.battingController->OverThrow();
    scene.fielderController->OverThrow();
}

// There is no appeal if no run was made and the Lower stumps were hit, or if the batsman is well
// home. A batsman inside with a distance of 200 ends the ball quietly; at 150 there is an appeal
// and he is not out; outside, he is run out.
void MatchManager::CheckRunOut(StumpLocation end) {
    if (ballJustReachedBoundary) return;
    scene.fielderController->StopAllCouroutinesOfActiveFielders();
    BattingController& batting = *scene.battingController;
    const bool inside = batting.BatsmanInsideCrease(end);
    const bool neverLeft = !batting.IsRunMade() && end == StumpLocation::Lower;
    if (neverLeft ||
        (inside && batting.BatsmanCreaseDistance(end) >= BAD_RUN_OUT_DECISION_BATSMAN_CREASE_SQR_DISTANCE)) {
        return EndBall(DEAD_BALL_DELAY, {BallResult::Attempt_StumpHit});
    }

    scene.commentary->Queue(Comment::FieldingTeamAppeal);
    BookExtra();
    auto outcomes = WithExtra(inside ? BallResult::Attempt_StumpHit : BallResult::Wicket_StumpHit);
    // EndBall gets this list back to front, unlike the one in TakeDelivery.
    std::ranges::reverse(outcomes);
    // Either batsman can be run out, so the id comes from the end that was hit, not from the
    // strike.
    EndBall(DECISION_DELAY, outcomes, [this, inside, runner = batting.GetBatsman(end)->Id()] {
        inside ? scene.commentary->Queue(Comment::NotOut) : Wicket(runner, WicketType::RunOut);
    });
}

}  // namespace game
