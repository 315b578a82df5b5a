// The routines that follow an authored path: the man at its end runs to it and takes the ball, another
// backs him up, and the keeper or the bowler waits at his stumps for the throw.
#include "engine/animation/animator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/fielders.h"
#include "game/match/play/players/stumps.h"

namespace game {
namespace {

/// Squared: he has arrived this close to a point.
constexpr float ARRIVED_SQR_RANGE = 2;
/// Squared: on a short path he walks to the ball until it is this close.
constexpr float SHORT_TAKE_SQR_RANGE = 20;
/// Squared: the ball is in the hands of the man at the stumps.
constexpr float STUMP_TAKE_SQR_RANGE = 200;

// The run speeds are in units per second: StepTowards multiplies them by the frame time, so 70
// moves him 1.4 units in a frame of 0.02 seconds.
constexpr float CATCH_RUN_SPEED = 70;
constexpr float CHASE_RUN_SPEED = 60;
constexpr float JOG_SPEED = 30;
constexpr float BACKUP_RUN_SPEED = 30;
constexpr float BACKUP_JOG_SPEED = 20;
constexpr float GIVE_UP_WALK_SPEED = 5;
// Must stay longer than the arrival distance, the root of 2 or about 1.41, or the walk would end
// before it began. As it is he covers roughly 1.6 units, about a third of a second at speed 5.
constexpr float GIVE_UP_WALK_LENGTH = 3;
constexpr float INSTANT_TURN = 10;

constexpr float ROLLING_PICK_UP_DELAY = 0.5f;
constexpr float ROLLING_BACKUP_DELAY = 3.5f;
constexpr float BOUNDARY_BACKUP_DELAY = 1.75f;
constexpr float BACKUP_SETTLE_TIME = 0.5f;
/// The give-up of a backup fielder, ended by a counter that rises this fast to 1.
constexpr float BACKUP_GIVE_UP_RATE = 1.1f;
constexpr float TAKE_WAIT_TIME = 1;
constexpr float NEXT_BALL_DELAY = 1;

using Type = BallPath::BallpathType;
using Destination = BallPath::BallpathDestination;

}  // namespace

// Moves him one frame along the ground at whatever speed was last set. The point's height is
// dropped, so running at a ball in the air does not lift him.
void Fielder::StepTowards(Vec3 point) {
    step = Time::Delta() * speed;
    node->SetLocalPosition(MoveTowards(node->LocalPosition(), GroundLocation(point), step));
}

// Stops an earlier pick-up first, so two routines do not both move him. The routine keeps
// references to the ball and the path and a plain pointer to the backup man, so all of them must
// outlive it.
void Fielder::StartPickUp(Ball& ball, BallPath& path, Fielder* backupFielder) {
    pickupCoroutine.Stop();
    pickupCoroutine = StartRoutine(PickUpBallCoroutine(ball, path, backupFielder));
}

Routine Fielder::PickUpBallCoroutine(Ball& ball, BallPath& path, Fielder* backupFielder) {
    // Read once at the start; a path altered later does not redirect him.
    const Vec3 target = GroundLocation(path.GetLastWaypointPosition());
    const bool isCatch = path.ballPathType == Type::Catch;
    // A catch is never delayed, but a ball rolling to the outfield gets half a second's start.
    if (!isCatch && path.ballPathDestination == Destination::Outfield &&
        path.ballBehaviour == BallPath::Ballpathbehaviour::Rolling)
        co_await Seconds(ROLLING_PICK_UP_DELAY);

    if (SimpleFielderDistanceInRange(target, ARRIVED_SQR_RANGE)) {
        // The ball is still on its way, whatever the path: he walks to meet it, and takes it only once it
        // is close.
        for (;;) {
            // In range means a squared distance of 20, about 4.5 units, counting the ball's height
            // as well.
            if (SimpleFielderDistanceInRange(ball.Position(), SHORT_TAKE_SQR_RANGE))
                co_return SimpleCatchAniation(ball, &path);
            StepTowards(ball.Position());
            animator->Play(clips.runForwardAnimationsStr.front());
            TurnTowardsLocation(ball.Position());
            co_await NextFrame();
        }
    }

    while (!SimpleFielderDistanceInRange(target, ARRIVED_SQR_RANGE)) {
        // Asks who is winning the race to the end of the path. With the ball 10 units from it and
        // the man 15, 100 is less than 225, so he runs at 60; while he is ahead he jogs at 30. A
        // catch is run at 70 either way.
        const bool ballNearer =
            SqrDistance(BallGround(), target) < SqrDistance(node->LocalPosition(), target);
        speed = isCatch ? CATCH_RUN_SPEED : ballNearer ? CHASE_RUN_SPEED : JOG_SPEED;
        StepTowards(target);
        animator->Play(clips.runForwardAnimationsStr.front());
        TurnTowardsLocation(target);
        co_await NextFrame();
    }
    TurnTowardsLocation(BallGround());
    animator->Stop();
    // The backup man is released only once this one has reached the end of the path. There may be
    // none, hence the test.
    if (backupFielder) backupFielder->SimpleGiveUp();
    // Compares with the ball itself, height included, while the loop below uses its place on the
    // ground. A ball high overhead therefore fails here but can end that loop.
    if (SimpleFielderDistanceInRange(ball.Position(), ARRIVED_SQR_RANGE)) {
        animator->Stop();
        co_return SimpleCatchAniation(ball, &path);
    }
    while (!SimpleFielderDistanceInRange(BallGround(), ARRIVED_SQR_RANGE)) {
        TurnTowardsLocation(ball.Position());
        // For a catch he stands and lets the ball come down to him; otherwise he closes in on it.
        if (!isCatch) {
            StepTowards(BallGround());
            animator->Play(clips.runForwardAnimationsStr.front());
        }
        TurnTowardsLocation(ball.Position());
        co_await NextFrame();
    }
    SimpleCatchAniation(ball, &path);
}

Routine Fielder::BackUpBallCoroutine(Ball& ball, BallPath& path, float /*newRunSpeed*/) {
    const Vec3 target = GroundLocation(path.GetBackupPointPos());
    // Cleared at the start, so a give-up left over from an earlier ball does not end this run.
    isGiveUpTriggered = false;
    if (path.ballPathDestination == Destination::Outfield &&
        path.ballBehaviour == BallPath::Ballpathbehaviour::Rolling) {
        // The backup man starts well after the first one: 3.5 seconds for a ball rolling to the
        // outfield, against half a second for the pick-up.
        co_await Seconds(ROLLING_BACKUP_DELAY);
    } else if (path.ballPathDestination == Destination::Boundary && fieldPos == FieldPosition::Outfield) {
        co_await Seconds(BOUNDARY_BACKUP_DELAY);
    }
    // Already in place after the wait, he just faces the ball, without the give-up clip that ends
    // a run.
    if (SimpleFielderDistanceInRange(target, ARRIVED_SQR_RANGE)) {
        TurnTowardsLocation(ball.Position(), INSTANT_TURN);
        co_return;
    }
    for (;;) {
        if (SimpleFielderDistanceInRange(target, ARRIVED_SQR_RANGE)) {
            PlayGiveUpAnimation();
            co_await Seconds(BACKUP_SETTLE_TIME);
            TurnTowardsLocation(ball.Position(), INSTANT_TURN);
            co_return;
        }
        // The same race as in the pick-up, at lower speeds: 30 when the ball is nearer the backup
        // point, 20 when he is.
        const bool ballNearer =
            SqrDistance(BallGround(), target) < SqrDistance(node->LocalPosition(), target);
        speed = ballNearer ? BACKUP_RUN_SPEED : BACKUP_JOG_SPEED;
        if (!isGiveUpTriggered) {
            StepTowards(target);
            animator->Play(clips.runForwardAnimationsStr.front());
            TurnTowardsLocation(target);
            co_await NextFrame();
            continue;
        }
        PlayGiveUpAnimation();
        speed = BACKUP_RUN_SPEED;
        // The counter reaches 1 after about 0.9 seconds. Until then he goes on towards the point
        // at 30, but now faces the ball.
        for (float slowing = 0; slowing < 1; slowing += Time::Delta() * BACKUP_GIVE_UP_RATE) {
            StepTowards(target);
            TurnTowardsLocation(ball.Position());
            co_await NextFrame();
        }
        co_return;
    }
}

// Runs the bowler to the lower stumps or the keeper to the upper ones, registers him as their
// guard, then waits until the ball arrives or a give-up is triggered. The spot is worked out once,
// from where the ball is at the start.
Routine Fielder::RunToStumpCoroutine(Ball& ball, float runSpeed) {
    const Vec3 stumps = IsBowler() ? scene.stumps->GetStumpHitPosition(StumpLocation::Lower, ball.Position())
                        : IsKeeper()
                            ? scene.stumps->GetStumpHitPosition(StumpLocation::Upper, ball.Position())
                            : Vec3(0);
    speed = runSpeed;
    while (!SimpleFielderDistanceInRange(stumps, ARRIVED_SQR_RANGE)) {
        StepTowards(stumps);
        animator->Play(clips.runForwardAnimationsStr.front());
        TurnTowardsLocation(stumps);
        co_await NextFrame();
    }
    PlayStumpWaitAnimation();
    // Done on arrival, not at the start of the run, so the stumps are not marked as guarded while
    // he is still on his way.
    if (IsBowler()) scene.stumps->SetStumpGaurd(StumpLocation::Lower, this);
    if (IsKeeper()) scene.stumps->SetStumpGaurd(StumpLocation::Upper, this);
    for (;;) {
        // A squared 200 is about 14 units. This is tested before the give-up, so a ball arriving
        // in the same frame is still taken.
        if (SimpleFielderDistanceInRange(ball.Position(), STUMP_TAKE_SQR_RANGE)) {
            // Set before the catch is reported, so the side already sees him as the man at the
            // stumps when it handles the ball.
            fielderWaitingToStumpHit = true;
            TakeInHand(ball);
            scene.fielders->BallCaughtByFielder(*this, ball);
            co_return;
        }
        if (isGiveUpTriggered) co_return;
        TurnTowardsLocation(ball.Position());
        co_await NextFrame();
    }
}

// Chooses the clip from the path's kind of pick-up; a null path counts as NA and gets the pick-up
// from the ground. The hand point for a stomach or chest take is set before SimpleCatch starts the
// routine that puts the ball in hand.
void Fielder::SimpleCatchAniation(Ball& ball, const BallPath* path) {
    using Pick = BallPath::PickupAnimType;
    const Pick picking = path ? path->pickingType : Pick::NA;
    if (picking == Pick::Stomach) {
        PlayBodyCatchAnimation();
        grabPoint = bodyCatchGrabPoint;
    } else if (picking == Pick::Chest) {
        PlayFaceCatchAnimation();
        grabPoint = faceCatchGrabPoint;
    } else {
        TurnTowardsLocation(BallGround(), INSTANT_TURN);
        PlayFresh(clips.ballLongPickUpAnimationsStr.front());
    }
    SimpleCatch(ball, TAKE_WAIT_TIME, path);
}

// Replaces a catch still in progress, so its delayed throw or next ball does not follow as well.
// The path may be null.
void Fielder::SimpleCatch(Ball& ball, float waitTime, const BallPath* path) {
    simpleCatchCoroutine.Stop();
    simpleCatchCoroutine = StartRoutine(SimpleCatchCoroutine(ball, waitTime, path));
}

void Fielder::PlaySitAndPickupAnimation() {
    PlayRollingBallCatchSitAnimation();
    grabPoint = pickUpGrabPoint;
    // With no path given, what follows rests on his field position and on whether the batsmen are
    // running.
    SimpleCatch(*scene.ball, TAKE_WAIT_TIME, nullptr);
}

Routine Fielder::SimpleCatchCoroutine(Ball& ball, float waitTime, const BallPath* path) {
    TakeInHand(ball);
    co_await Seconds(waitTime);
    // No bounce means a catch, and the bowler and keeper are already at the stumps' end of play,
    // so these cases are reported to the side with no throw.
    if (ball.GroundPitchCount() <= 0 || IsBowler() || IsKeeper()) {
        scene.fielders->BallCaughtByFielder(*this, ball);
        co_return;
    }
    const bool deep = path && path->ballPathDestination == Destination::Outfield;
    // A throw is made from deep or while the batsmen run. Otherwise the play is dead: with a wait
    // of 1, the next ball begins 2 seconds after he took this one.
    if (deep || fieldPos == FieldPosition::Outfield || scene.fielders->IsBatsmanRunning()) {
        ThrowToTarget(GetFielderThrowTargetPosition());
        co_return;
    }
    co_await Seconds(NEXT_BALL_DELAY);
    scene.fielders->BeginNextBall();
}

void Fielder::SimpleGiveUp() {
    // His other routines are stopped before the walk starts, since a run still going would pull
    // him towards its own target.
    StopFielderCoroutines();
    simpleGiveUpCoroutine = StartRoutine(SimpleGiveUpCoroutine());
}

Routine Fielder::SimpleGiveUpCoroutine() {
    // Fixed ahead of him before the first step, so the turns below do not shift it.
    const Vec3 point = node->Position() + node->Forward() * GIVE_UP_WALK_LENGTH;
    speed = GIVE_UP_WALK_SPEED;
    for (bool first = true; !SimpleFielderDistanceInRange(point, ARRIVED_SQR_RANGE); first = false) {
        StepTowards(point);
        // Played on the first pass only; repeating it in every frame would keep asking for the
        // clip from within the walk.
        if (first) PlayGiveUpAnimation();
        TurnTowardsLocation(point);
        co_await NextFrame();
    }
}

}  // namespace game
