// A fielder's own chase of a hit ball: whether he takes part, the run to the ball's line, to where it comes
// down or after it, the take, and the give-up walk when another man is nearer.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/fielders.h"
#include "game/match/play/players/stumps.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// Where the takes reach the ball, in his own space, as the stunt table measures them.
constexpr Vec3 PICK_UP_GRAB{0.05f, 1.05f, 4.2f};
// Offsets run right, up and ahead of him. Adding the ten units of TRIGGER_AHEAD to this one gives
// a trigger point at (0, 11.4, 13.2), so the clip starts while the ball is still on its way to the
// hands at 3.2.
constexpr Vec3 BODY_GRAB{0, 11.4f, 3.2f};
constexpr Vec3 FACE_GRAB{0, 16.2f, 3.0f};
constexpr Vec3 OVER_HEAD_GRAB{0, 20, 1.6f};
/// A take starts when the ball reaches a point this far ahead of the hands.
constexpr Vec3 TRIGGER_AHEAD{0, 0, 10};
constexpr Vec3 DIVE_RIGHT_GRAB{18.15f, 6.37f, 1.42f};

constexpr float DIVE_WAIT_TIME = 0.4f;
constexpr float PICK_UP_WAIT_TIME = 0.42f;
// Both in-field ranges are squared: the ball counts as grabbed within 10 units of the chosen hand
// point, and the clip starts within 20. The trigger has to stay the larger, since StepTakeDown
// starts the clip before PursueTarget tests the grab.
constexpr float IN_FIELD_GRAB_SQR_RANGE = 100;
constexpr float IN_FIELD_TRIGGER_SQR_RANGE = 400;

// Multiplied by the frame time before use, so a frame of 0.02 seconds hands the turn a value of 1.
constexpr float STUMP_TURN_RATE = 50;
constexpr float STUMP_FACING_TOLERANCE = 5;
/// Seconds after the hit in which a man close to the bat cannot hold a catch.
constexpr float CLOSE_CATCH_DELAY = 1;

bool IsOneOf(FielderState state, std::initializer_list<FielderState> states) {
    return std::ranges::find(states, state) != states.end();
}

}  // namespace

// Hangs the grab and trigger points under his own node, so they move and turn with him and their
// Position() can be compared directly with the ball's. It has to run before any take is tried,
// because AcquireTarget and ChooseInFieldAction dereference these points.
void Fielder::AddTakePoints() {
    const Ref<Node> points = node->AddChild("takePoints");
    const auto add = [&](const char* name, Vec3 at) { return points->AddChild(name, at); };
    pickUpGrabPoint = add("pickUpGrabPoint", PICK_UP_GRAB);
    pickUpTriggerPoint = add("pickUpTriggerPoint", PICK_UP_GRAB + TRIGGER_AHEAD);
    bodyCatchGrabPoint = add("bodyCatchGrabPoint", BODY_GRAB);
    bodyCatchTriggerPoint = add("bodyCatchTriggerPoint", BODY_GRAB + TRIGGER_AHEAD);
    faceCatchGrabPoint = add("faceCatchGrabPoint", FACE_GRAB);
    faceCatchTriggerPoint = add("faceCatchTriggerPoint", FACE_GRAB + TRIGGER_AHEAD);
    overHeadGrabPoint = add("overHeadGrabPoint", OVER_HEAD_GRAB);
    overHeadTriggerPoint = add("overHeadTriggerPoint", OVER_HEAD_GRAB + TRIGGER_AHEAD);
    catchOrSaveBallTriggerPoint = add("catchOrSaveBallTriggerPoint", BODY_GRAB + TRIGGER_AHEAD);
    // A starting value, so a hold has a hand point even before a take has picked its own.
    grabPoint = pickUpGrabPoint;

    const auto action = [&](const char* clip, Vec3 at, float wait, bool leftHand) {
        return Action{
            clip, wait, add(clip, at), leftHand, IN_FIELD_TRIGGER_SQR_RANGE, IN_FIELD_GRAB_SQR_RANGE};
    };
    // The left dive mirrors the right one by negating x, which puts its hand at (-18.15, 6.37,
    // 1.42). List order matters in a tie: ChooseInFieldAction keeps the earlier entry when two are
    // equally near.
    fastBallActions = {action("dive_left", DIVE_RIGHT_GRAB * Vec3(-1, 1, 1), DIVE_WAIT_TIME, true),
                       action("dive_right", DIVE_RIGHT_GRAB, DIVE_WAIT_TIME, false),
                       action("pick_up", PICK_UP_GRAB, PICK_UP_WAIT_TIME, false)};
    slowBallActions = fastBallActions;
}

// The ball's place with its height taken out, for tests of direction and distance along the field.
Vec3 Fielder::BallGround() const {
    return GroundLocation(scene.ball->Position());
}

// Taking part.

bool Fielder::CanRetrieveBall() {
    // Set even when he is turned down below. It lets an idle man keep turning to the ball, and
    // lets the keeper take it in front of his stumps.
    retrieveBall = true;
    // A man already posted at the stumps stays there for the throw.
    if (fielderWaitingToStumpHit) return false;
    CalculateBallPath();
    const Vec3 toFielder = Normalized(node->Position() - BallGround());
    // Zero or less means the ball is moving square to him or away. With the ball at the origin
    // heading along (0, 0, 1), a man at (5, 0, -3) gives a negative product and is refused.
    if (glm::dot(ballDirection, toFielder) <= 0) return false;
    // Measured from where the ball set out, not from where it is now, so the angle does not widen
    // as the ball comes close to him.
    ballFielderAngle = AngleBetween(ballDirection, node->Position() - ballOriginPosition);
    // Being inside the angle is not enough: the fielding side gets the angle too, and its answer
    // is the result.
    if (ballFielderAngle <= FIELDER_ANGLE) return scene.fielders->ActivateFielder(*this, ballFielderAngle);
    if (IsBowler() || IsKeeper()) {
        // Outside the angle the bowler and keeper still have a job, covering the stumps, while the
        // others stand and watch.
        MoveToStump();
    } else {
        animator->Stop();
        ChangeState(State::IdleWatchTarget);
    }
    return false;
}

// The in-field counterpart of CanRetrieveBall. It turns him to the ball's origin at once, and a
// man outside the angle is left inactive in Fielding instead of being sent to the stumps or to
// watch.
bool Fielder::CanHandleBowling() {
    if (!IsInField()) return false;
    retrieveBall = true;
    if (fielderWaitingToStumpHit) return false;
    CalculateBallPath();
    TurnInstantTowardsPos(ballOriginPosition);
    const Vec3 toFielder = Normalized(node->Position() - BallGround());
    if (glm::dot(ballDirection, toFielder) <= 0) return false;
    ballFielderAngle = AngleBetween(ballDirection, node->Position() - ballOriginPosition);
    if (ballFielderAngle <= FIELDER_ANGLE) return scene.fielders->ActivateFielder(*this, ballFielderAngle);
    active = false;
    ChangeState(State::Fielding);
    return false;
}

// Switches him into or out of the chase. Activating goes straight on to choosing a way to the
// ball; standing down sends the bowler or keeper to the stumps and stops anyone else where he is.
void Fielder::Activate(bool activate) {
    active = activate;
    if (activate) return PursueAndAcquireTarget();
    if (IsBowler() || IsKeeper()) return MoveToStump();
    animator->Stop();
    ChangeState(State::IdleWatchTarget);
}

// Tries the cheapest answer first: a take on the spot for an in-field man near both the ball's
// line and its origin. Failing that he runs to the nearer of the catching point and the line, with
// a tie going to the line.
void Fielder::PursueAndAcquireTarget() {
    bool takeDown = false;
    if (IsInField() && SqrDistanceTo(ballPathDestination) < IN_FIELD_BALL_TAKEDOWN_SQR_RANGE &&
        SqrDistanceTo(ballOriginPosition) < INFIELD_TAKEDOWN_BALL_ORIGIN_SQR_RANGE) {
        // The turn must come before the choice of action. The grab points hang under his node, so
        // their world positions depend on which way he faces.
        TurnInstantTowardsPos(ballOriginPosition);
        ballPassingPoint =
            scene.ball->GetBallTargetPosition(node->Position(), IN_FIELD_BALL_TAKEDOWN_SQR_RANGE).position;
        // The range is tested first so that ChooseInFieldAction, which overwrites the selected
        // take, runs just for a passing point he can get near.
        takeDown = SqrDistanceTo(ballPassingPoint) < IN_FIELD_BALL_TAKEDOWN_SQR_RANGE &&
                   ChooseInFieldAction(ballPassingPoint);
    }
    if (takeDown) return ChangeState(State::InFieldTakeDown);
    // A keeper does not leave his area for a catch; he gives it up here and the side is told.
    if (IsKeeper() && !IsWithinFieldRange(ballCatchingPoint)) return BallMissed();
    PlayRunForwardAnimation();
    ChangeState(SqrDistanceTo(ballCatchingPoint) < SqrDistanceTo(ballPathDestination)
                    ? State::MoveToBallCatchPoint
                    : State::MoveTowardsBallPath);
}

// Picks the take whose hand point is nearest to the given point and copies its details into the
// selected fields, which StepTakeDown and the grab test read later. On false those fields keep
// their former values.
bool Fielder::ChooseInFieldAction(Vec3 point) {
    inFieldActions = IsKeeper() && scene.fielders->IsSpinBowling() ? &slowBallActions : &fastBallActions;
    // Without this an empty list would leave nearest null for the range test below.
    if (inFieldActions->empty()) return false;
    const Action* nearest = nullptr;
    float nearestSqrDistance = 0;
    for (const Action& action : *inFieldActions) {
        const float sqrDistance = SqrDistance(action.grabPoint->Position(), point);
        if (!nearest || sqrDistance < nearestSqrDistance) {
            nearest = &action;
            nearestSqrDistance = sqrDistance;
        }
    }
    // With squared distances of 150, 90 and 120 the second action is nearest, and 90 is within its
    // 100, so it is chosen. Had it been 110, no take would be.
    if (nearestSqrDistance > nearest->grabSqrRange) return false;
    selectedInFieldAnimationStr = nearest->animationStr;
    selectedInFieldAnimationWaitTime = nearest->animationWaitTime;
    selectedInFieldAnimationTriggerSqrRange = nearest->animationTriggerSqrRange;
    // A position fixed at this moment: turning afterwards does not move it, so the ball is
    // measured against where the hand was when the take was chosen.
    selectedInFieldGrabPosition = nearest->grabPoint->Position();
    selectedInFieldGrabSqrRange = nearest->grabSqrRange;
    isLeftHandGrab = nearest->isLeftHandGrab;
    return true;
}

// Sends him after the ball without the direction and angle tests of CanRetrieveBall. A ball
// already in someone's hands is left alone.
void Fielder::FetchBall(Ball& ball) {
    if (ball.IsHolded()) return;
    active = true;
    CalculateBallPath();
    PlayRunForwardAnimation();
    ChangeState(State::MoveTowardsBallPath);
}

// Messages from the fielding side.

void Fielder::Message(FielderMessage message) {
    switch (message) {
        case FielderMessage::Chase: return Chase();
        case FielderMessage::Leave: return Leave();
        case FielderMessage::CloseFielderAvailable: return CloseFielderAvailable();
        case FielderMessage::Stop: return Stop();
        case FielderMessage::Idle: return;
    }
}

void Fielder::Chase() {
    using enum State;
    if (scene.ball->IsHolded()) return;
    // Men who are already running, taking or holding ignore the call. One waiting at the stumps
    // obeys it, and his first step along the ball's line clears fielderWaitingToStumpHit.
    if (!IsOneOf(currentState, {IdleWatchTarget, ActiveWatchTarget, Idle, Fielding, MoveToStump,
                                WaitToStumpHit, DoStumpHit}))
        return;
    PlayRunForwardAnimation();
    // The path is refreshed before the state changes, since the next step runs to
    // ballPathDestination.
    CalculateBallPath();
    active = true;
    ChangeState(MoveTowardsBallPath);
}

void Fielder::Leave() {
    using enum State;
    // A man taking or holding the ball, or bound for the stumps, carries on and also stays active,
    // because the return comes before the flag is cleared.
    if (IsOneOf(currentState, {IdleWatchTarget, InFieldTakeDown, MoveToStump, TargetAcquired, AcquireTarget,
                               AcquireInFieldTarget, WaitToStumpHit}))
        return;
    active = false;
    if (IsBowler() || IsKeeper()) {
        // The class name is needed: the using enum above makes plain MoveToStump the state, not
        // the method.
        if (!scene.stumps->IsStumpHit()) Fielder::MoveToStump();
    } else if (IsOneOf(currentState, {MoveTowardsBallPath, MoveTowardsBall, MoveToBallCatchPoint})) {
        StartGiveUp();
        ChangeState(IdleWatchTarget);
    } else if (currentState == CatchOrSaveBall) {
        ChangeState(IdleWatchTarget);
    }
}

// Another man is better placed. Before the ball has been faced he simply goes back to Fielding;
// after that only a running chase is broken off, and any other state is left as it is.
void Fielder::CloseFielderAvailable() {
    using enum State;
    if (!ballFaced) {
        ChangeState(Fielding);
        active = false;
        return;
    }
    if (currentState != MoveTowardsBallPath && currentState != MoveTowardsBall) return;
    if (IsBowler() || IsKeeper()) {
        // One who is already the man waiting at the stumps is not sent there again, though he is
        // still made inactive below.
        if (!fielderWaitingToStumpHit) Fielder::MoveToStump();
    } else {
        StartGiveUp();
        ChangeState(IdleWatchTarget);
    }
    active = false;
}

void Fielder::Stop() {
    using enum State;
    // The man at the stumps is exempt, so a throw on its way to him can still be taken.
    if (fielderWaitingToStumpHit || currentState == Idle) return;
    active = false;
    const State was = currentState;
    if (IsOneOf(was, {MoveTowardsBallPath, MoveTowardsBall, MoveToBallCatchPoint, MoveToStump}))
        StartGiveUp();
    if (IsInField() && (was == InFieldTakeDown || was == Fielding)) animator->Play(slipBackToNormalAnimation);
    // Leaving the state alone also leaves pastState alone, which PursueTarget reads to carry on a
    // give-up walk already begun.
    if (was == IdleWatchTarget) return;
    // Men with a take under way or the ball in hand go to Idle, where PursueTarget does not turn
    // them; the rest go on watching.
    ChangeState(IsOneOf(was, {TargetAcquired, AcquireTarget, AcquireInFieldTarget}) ? Idle : IdleWatchTarget);
}

void Fielder::StandAndLookTarget() {
    animator->Stop();
    ChangeState(State::IdleWatchTarget);
}

// The ball has got past him or out of reach. The man at the stumps returns to waiting, anyone else
// runs after it, and the side is told last, when his new state is already in place.
void Fielder::BallMissed() {
    if (fielderWaitingToStumpHit) {
        PlayStumpWaitAnimation();
        ChangeState(State::WaitToStumpHit);
    } else {
        PlayRunForwardAnimation();
        ChangeState(State::MoveTowardsBall);
    }
    scene.fielders->BallMissedByFielder(*this, *scene.ball);
}

void Fielder::StartGiveUp() {
    giveUp = true;
    // The end point is fixed from his facing now. He may turn to watch the ball during the walk,
    // and the walk still keeps its line.
    giveUpMaximumDistance = node->Position() + node->Forward() * giveUpDistance;
    PlayGiveUpAnimation();
}

// Called on each idle step that follows a chase, and does nothing unless StartGiveUp has set the
// flag. On arrival the flag is cleared, so the walk ends once.
void Fielder::GiveUp() {
    if (!giveUp) return;
    if (!MoveToLocation(giveUpMaximumDistance, forwardMoveSpeed)) return;
    giveUp = false;
    animator->Stop();
    ChangeState(State::IdleWatchTarget);
}

// The chase's step.

void Fielder::PursueTarget() {
    using enum State;
    Ball& ball = *scene.ball;
    // Cases that break go on to EndStep, where a close ball may be taken; those that return skip
    // it. An idle or bowling man therefore does not grab a ball that happens to pass near.
    switch (currentState) {
        case IdleWatchTarget:
            if (retrieveBall) TurnTowardsLocation(ball.Position());
            [[fallthrough]];
        case Idle:
            if (pastState == MoveTowardsBallPath || pastState == MoveTowardsBall) GiveUp();
            return;
        case Bowling: return;
        case ActiveWatchTarget:
            TurnTowardsLocation(BallGround());
            // He was waiting under a catch, but the ball has bounced first, so he runs after it as
            // a ground ball.
            if (pastState == MoveToBallCatchPoint && ball.GroundPitchCount() > 0) {
                PlayRunForwardAnimation();
                ChangeState(MoveTowardsBall);
            }
            break;
        case InFieldTakeDown: StepTakeDown(true); break;
        case WaitToStumpHit:
            // Set on every waiting step. It keeps CanRetrieveBall and Stop from pulling him away,
            // and sends BallMissed back to waiting.
            fielderWaitingToStumpHit = true;
            StepTakeDown(false);
            break;
        case MoveTowardsBallPath: StepMoveTowardsBallPath(); break;
        case MoveTowardsBall: StepMoveTowardsBall(); break;
        case MoveToBallCatchPoint: StepMoveToBallCatchPoint(); break;
        case MoveToStump:
            TurnTowardsLocation(stumpHitLocation);
            if (MoveToLocation(stumpHitLocation, forwardMoveSpeed)) {
                PlayStumpWaitAnimation();
                scene.stumps->SetStumpGaurd(IsKeeper() ? StumpLocation::Upper : StumpLocation::Lower, this);
                // The take is chosen before the state changes, because waiting at the stumps uses
                // the selected clip, range and hand position.
                ChooseInFieldAction(ballThrowTarget->Position());
                ChangeState(WaitToStumpHit);
            }
            break;
        case AcquireInFieldTarget:
            // Until the ball is played the keeper lets it come past the stumps, so he does not
            // take a delivery in front of them.
            if (!ballPlayed && IsKeeper() && !IsBehindStump(ball.Position())) return;
            if (SqrDistance(ball.Position(), selectedInFieldGrabPosition) < selectedInFieldGrabSqrRange) {
                // A ball off the bat that has not bounced may be held only if the batting side
                // allows the catch. A bounced one, or one thrown by someone else, is held
                // regardless. When refused, he tries again next step.
                if (ball.Thrower() != PlayerType::Batsman || ball.GroundPitchCount() > 0 ||
                    scene.battingSide->CanFielderCatchBall())
                    HoldTarget(ball, selectedInFieldAnimationWaitTime);
            } else if (!IsBallFront()) {
                BallMissed();
            } else if (ballPlayed && ball.GroundPitchCount() > 0) {
                CalculateBallPath();
                PlayRunForwardAnimation();
                ChangeState(MoveTowardsBallPath);
            }
            break;
        case DoStumpHit:
            TurnTowardsLocation(stumpBallHitTarget, Time::Delta() * STUMP_TURN_RATE);
            // He strikes only once he faces the target; until then each step just turns him
            // further.
            if (Utility::Angle(GroundLocation(stumpBallHitTarget), *node) < STUMP_FACING_TOLERANCE) {
                PlayStumpHitAnimation();
                ChangeState(Idle);
                return;
            }
            break;
        default: break;
    }
    EndStep();
}

// The first half of an in-field take: waits for the ball to come near the chosen hand point and
// starts the clip. At 15 units the squared distance is 225, under 400, so the clip starts; the
// grab itself waits for less than 100. Passing false keeps the man at the stumps waiting when the
// ball is behind him.
void Fielder::StepTakeDown(bool missIfPassed) {
    Ball& ball = *scene.ball;
    TurnTowardsLocation(BallGround());
    if (!IsBallFront()) {
        if (missIfPassed) BallMissed();
    } else if (!ball.IsHolded() && SqrDistance(ball.Position(), selectedInFieldGrabPosition) <
                                       selectedInFieldAnimationTriggerSqrRange) {
        PlayFresh(selectedInFieldAnimationStr);
        ChangeState(State::AcquireInFieldTarget);
    }
}

void Fielder::EndStep() {
    using enum State;
    Ball& ball = *scene.ball;
    // These states either have their own way of taking the ball or must not take one. The state is
    // read again here because the step just run may have changed it.
    if (!IsOneOf(currentState, {Fielding, Bowling, MoveToStump, TargetAcquired, AcquireInFieldTarget,
                                CatchOrSaveBall, DoStumpHit}) &&
        SqrDistance(node->Position(), ball.Position()) < FIELDERT_TARGET_ACQUIRE_RANGE)
        Fielder::AcquireTarget(ball);
    // The second half lets a man who took the ball on the run finish that run with it in hand.
    if (currentState == CatchOrSaveBall || (currentState == TargetAcquired && pastState == CatchOrSaveBall))
        StepCatchOrSaveBall();
}

void Fielder::StepMoveTowardsBallPath() {
    Ball& ball = *scene.ball;
    fielderWaitingToStumpHit = false;
    // Running to the catching point makes sense only before the first bounce, and only if it is
    // nearer than the line.
    if (ball.GroundPitchCount() <= 0 && SqrDistanceTo(ballCatchingPoint) < SqrDistanceTo(ballPathDestination))
        return ChangeState(State::MoveToBallCatchPoint);
    if (ball.VelocitySqrMagnitude() < FIELDER_CHASABLE_BALL_VELOCITY &&
        SqrDistanceTo(ball.Position()) < FIELDER_CLOSE_SQR_RANGE) {
        // Marks him as done with the line, which stops StepMoveTowardsBall from sending him back
        // to it on the next step.
        fielderInBallPath = true;
        return ChangeState(State::MoveTowardsBall);
    }
    TurnTowardsLocation(ballPathDestination);
    if (MoveToLocation(ballPathDestination, forwardMoveSpeed)) {
        fielderInBallPath = true;
        TurnInstantTowardsPos(ball.Position());
        // Tested after he has turned to the ball, so in front means towards the ball. A catching
        // point behind him is reached running backwards if near enough, and otherwise counts as
        // missed.
        ballCatchPointForward = Utility::IsFront(ballCatchingPoint, *node);
        if (ballCatchPointForward) {
            PlayRunForwardAnimation();
            ChangeState(State::MoveToBallCatchPoint);
        } else if (SqrDistanceTo(ballCatchingPoint) < FIELDER_MEDIUM_SQR_RANGE) {
            PlayRunBackwardAnimation();
            ChangeState(State::MoveToBallCatchPoint);
        } else {
            return BallMissed();
        }
    }
    // Runs even after a switch to the catching point just above, so a ball already behind him
    // overrides that choice. The far case returned earlier, which avoids reporting the miss twice.
    if (!IsBallFront()) BallMissed();
}

void Fielder::StepMoveTowardsBall() {
    Ball& ball = *scene.ball;
    fielderWaitingToStumpHit = false;
    if ((IsBowler() || IsKeeper()) && !IsWithinFieldRange(ball.Position())) {
        BallMissed();
    } else {
        // A ball still ahead and not close is better cut off than followed, so he goes back to a
        // fresh line unless he has already been on it.
        if (IsBallFront() && SqrDistanceTo(ball.Position()) > FIELDER_CLOSE_SQR_RANGE && !fielderInBallPath) {
            CalculateBallPath();
            ChangeState(State::MoveTowardsBallPath);
        }
        if (!IsBallFront() && IsInField()) BallMissed();
    }
    // Whatever was decided above, he still moves towards the ball in this step, so a change of
    // state does not cost him a frame.
    TurnTowardsLocation(ball.Position());
    MoveToLocation(ball.Position(), forwardMoveSpeed);
}

void Fielder::StepMoveToBallCatchPoint() {
    Ball& ball = *scene.ball;
    fielderWaitingToStumpHit = false;
    // With the ball above his height and the landing place ahead he runs facing that place.
    // Otherwise he watches the ball and moves at the backward speed.
    const bool forward = ball.Height() > FIELDER_HEIGHT && ballCatchPointForward;
    TurnTowardsLocation(forward ? ballCatchingPoint : ball.Position());
    if (MoveToLocation(ballCatchingPoint, forward ? forwardMoveSpeed : backwardMoveSpeed)) {
        ChangeState(State::ActiveWatchTarget);
        scene.fielders->SendMessageToActiveFielders(FielderMessage::Leave, this);
        PlayReadyToCatchAnimation();
    }
    // Both distances are taken from the ball's origin: at 50 units with a landing point at 40,
    // 2500 exceeds 1600 and the catch is gone. This can overrule the arrival just above.
    const bool pastLanding = SqrDistance(BallGround(), ballOriginPosition) >
                             SqrDistance(GroundLocation(ballLandingPoint), ballOriginPosition);
    if (pastLanding) {
        if (IsKeeper() || (!IsInField() && !IsBallFront())) return BallMissed();
        return ChangeState(State::MoveTowardsBall);
    }
    if (!IsBallFront()) BallMissed();
}

void Fielder::StepCatchOrSaveBall() {
    Ball& ball = *scene.ball;
    const bool holding = currentState == State::TargetAcquired;
    // He runs faster than usual here. Reaching the point without the ball turns the attempt into a
    // chase or a miss; with the ball in hand the run simply ends.
    if (MoveToLocation(catchOrSaveBallPoint, forwardMoveSpeed * CATCH_OR_SAVE_BALL_SPEED_INCREMENT)) {
        if (holding) return;
        if (IsBallFront()) {
            PlayRunForwardAnimation();
            ChangeState(ball.GroundPitchCount() <= 0 ? State::MoveToBallCatchPoint : State::MoveTowardsBall);
        } else {
            BallMissed();
        }
    } else if (!holding && SqrDistance(ball.Position(), catchOrSaveBallTriggerPoint->Position()) <
                               catchOrSaveBallGrabRange) {
        ball.Hold();
        // Under the hand node with a zero offset, the ball travels with the hand from now on.
        ball.node->SetParent(grabPoint);
        ball.node->SetLocalPosition(Vec3(0));
        scene.fielders->SendMessageToActiveFielders(FielderMessage::Leave, this);
        ChangeState(State::TargetAcquired);
        Invoke(&Fielder::BallCaught, animationWaitTime);
    }
}

// The take.

void Fielder::AcquireTarget(Ball& ball) {
    if (currentState == State::TargetAcquired) return;
    const bool hitByBatsman = ball.Thrower() == PlayerType::Batsman;
    const bool inAir = ball.GroundPitchCount() <= 0;
    // While the batting side bars a catch, a ball off the bat must bounce before he can take it.
    if (hitByBatsman && inAir && !scene.battingSide->CanFielderCatchBall()) return;
    // A keeper who was not called to retrieve leaves the ball until it is behind the stumps.
    if (IsKeeper() && !retrieveBall && !IsBehindStump(ball.Position())) return;
    if (hitByBatsman && inAir && SqrDistanceTo(ball.OriginPosition()) < MIN_BATSMAN_HIT_CATCH_SQR_RANGE &&
        Time::Now() - ball.ThrowTime() < CLOSE_CATCH_DELAY)
        return;
    if (currentState == State::AcquireTarget) return;

    const Vec3 at = ball.Position();
    // The low take is tried first, then overhead, face and body, so a ball within several ranges
    // goes to the earliest match. If none fits he does nothing, and the next step tries again.
    if (SqrDistance(at, pickUpTriggerPoint->Position()) < pickUpGrabRange) {
        // A ball scooped up off the ground must not pass for a catch, so its bounce count is
        // raised to at least one: 0 becomes 1, while 3 stays 3.
        ball.SetGroundPitchCount(std::max(1, ball.GroundPitchCount()));
        IsInField() ? PlayBallSlipPickUpAnimation() : PlayBallLongPickUpAnimation();
        grabPoint = pickUpGrabPoint;
    } else if (at.y >= overHeadTriggerPoint->Position().y &&
               SqrDistance(at, overHeadTriggerPoint->Position()) < overHeadGrabRange) {
        PlayOverHeadCatchAnimation();
        grabPoint = overHeadGrabPoint;
    } else if (SqrDistance(at, faceCatchTriggerPoint->Position()) < faceCatchGrabRange) {
        PlayFaceCatchAnimation();
        grabPoint = faceCatchGrabPoint;
    } else if (SqrDistance(at, bodyCatchTriggerPoint->Position()) < bodyCatchGrabRange) {
        PlayBodyCatchAnimation();
        grabPoint = bodyCatchGrabPoint;
    } else {
        return;
    }
    scene.fielders->SendMessageToActiveFielders(FielderMessage::Leave, this);
    ChangeState(State::AcquireTarget);
    HoldTarget(ball, animationWaitTime);
}

// The ball is in hand at once, but the side hears of it only after waitTime, which leaves the clip
// time to play.
void Fielder::HoldTarget(Ball& ball, float waitTime) {
    TakeInHand(ball);
    ChangeState(State::TargetAcquired);
    scene.fielders->SendMessageToActiveFielders(FielderMessage::Leave, this);
    Invoke(&Fielder::BallCaught, waitTime);
}

// Takes no argument so that Invoke can call it later; the ball is read from the scene at that
// point.
void Fielder::BallCaught() {
    scene.fielders->BallCaughtByFielder(*this, *scene.ball);
}

}  // namespace game
