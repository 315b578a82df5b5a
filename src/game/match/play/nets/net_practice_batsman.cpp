/*
 * Takes the batsman through one ball at a time: Ready clears the last ball, Move and Step shift
 * him before delivery, and BallDelivered starts the clock by which a swing is timed. PlayShot
 * grades the timing at the moment it is called, picks a clip and has its start fitted so that the
 * strike frame meets the ball. The clip's contact event, not the swipe, then decides whether the
 * bat reaches the ball and tells the batting controller. The flags isBallDelivered, ballPlayed,
 * ballLeft and bodyHit settle which of these steps may still happen, so Ready has to come before
 * each new ball.
 */
#include "game/match/play/nets/net_practice_batsman.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "game/match/play/batting/batsman_shot_animations_xml.h"
#include "game/match/play/batting/shot_timing.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/nets/net_practice_ai_batsman.h"
#include "game/match/play/nets/net_practice_batting_controller.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// How near the grab point a flight is followed to when timing the swing.
constexpr float PREDICTION_SQR_RANGE = 1000;
constexpr float LEAVE_FADE_TIME = 0.25f;
/// Squared reach of the bat at the strike frame. There is no floor under it in the nets.
constexpr float GRAB_SQR_RANGE = 200;
/// The furthest in front of him that he meets a ball: a flight can be timed only to a point past its bounce.
constexpr float FURTHEST_GRAB = 5;

}  // namespace

// The bounds are tried from nearest to furthest, so their order matters: a ball in front at 12000
// fails Late and Perfect and comes out Good, and exactly 10000 is already Good. A ball no longer
// in front is TooLate however near it is.
ActionTime NetPracticeTiming(bool inFront, float sqrDistance) {
    using B = NetPracticeBatsman;
    constexpr float LATE_RANGE = B::LATE_RANGE, PERFECT_RANGE = B::PERFECT_RANGE;
    constexpr float GOOD_RANGE = B::GOOD_RANGE, EARLY_RANGE = B::EARLY_RANGE;
    if (!inFront) return ActionTime::TooLate;
    if (sqrDistance < LATE_RANGE) return ActionTime::Late;
    if (sqrDistance < PERFECT_RANGE) return ActionTime::Perfect;
    if (sqrDistance < GOOD_RANGE) return ActionTime::Good;
    if (sqrDistance < EARLY_RANGE) return ActionTime::Early;
    return ActionTime::TooEarly;
}

NetPracticeBatsman::NetPracticeBatsman(Ref<Node> hitTriggersHolder, Ref<Node> strikerPlace)
    : hitTriggersHolder(hitTriggersHolder), strikerPlace(strikerPlace) {}

void NetPracticeBatsman::OnBind() {
    figure = node->Require<Figure>();
    animator = figure->animator;
    aiBatsman = node->Require<NetPracticeAIBatsman>();
    // An event counts as contact only if it names the clip chosen for this ball, so the contact
    // frame of some other clip strikes nothing.
    animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        if (event.name == Figure::CONTACT_EVENT && event.argument == selectedShot.animation)
            BattingAnimationTrigger();
    });
    bodyHitDetectors = AddBodyHitDetectors(*node);
    for (const Ref<BodyHitDetector>& detector : bodyHitDetectors)
        detector->hit.Add(this, &NetPracticeBatsman::BodyHit);
    batsmanPosition = strikerPlace->Position();
    LoadShots();
}

/// One play property for each kind of shot in the timing table, with every clip of that kind.
void NetPracticeBatsman::LoadShots() {
    // The table fills two stores: shotTimings by clip name, for Play, and playProperties by kind,
    // for PlayShot. With no table both stay empty, and a shot gets no further than PlayShot's
    // failed lookup.
    const auto table = BatsmanShotAnimationsXML::ShotDetails::Load();
    if (!table) return;
    for (const auto& row : table->shots) {
        if (!shotTimings.emplace(row.animation_name, row.shot_frame_time).second) break;
        const std::optional<PlayType> playType = PlayTypeNamed(row.animation_name);
        // Such a clip keeps its timing but belongs to no kind, so PlayShot cannot pick it.
        if (!playType) continue;
        auto property = std::ranges::find(playProperties, *playType, &PlayProperty::playType);
        if (property == playProperties.end()) {
            // The first clip of a kind sets the grab point for all of them; later ones only join
            // the list. A strike point 7 in front is pulled back to 5. As a child of the hit
            // triggers, the point moves with them and is mirrored with them for a left-hander.
            Vec3 grabPoint = Figure::StrikeOf(row.animation_name).point;
            grabPoint.z = std::min(grabPoint.z, FURTHEST_GRAB);
            playProperties.push_back(
                {*playType, {}, hitTriggersHolder->AddChild(row.animation_name, grabPoint), GRAB_SQR_RANGE});
            // push_back may move the vector's storage, so the iterator is taken afresh.
            // selectedShot.shot points into this same vector, which must therefore not grow once
            // shots are being played.
            property = std::prev(playProperties.end());
        }
        property->animations.push_back(row.animation_name);
    }
}

void NetPracticeBatsman::SetProfile(const NetPracticeChoice::Batsman& profile) {
    playerProfile = profile;
    isLeftHand = profile.battingType == NetPracticeChoice::LEFT;
    figure->SetLeftHanded(isLeftHand);
}

void NetPracticeBatsman::Ready() {
    aiBatsman->Reset();
    // A swing still waiting out its delay from the last ball would otherwise start during this
    // one.
    delayedClip.Stop();
    isBallDelivered = ballPlayed = ballLeft = bodyHit = false;
    ballDeliveryTime = 0;
    selectedShot = {};
    // A swing may have changed the speed; if neither its contact frame nor a blow to the body has
    // put it back, this does.
    animator->speed = 1;
    figure->SetLeftHanded(isLeftHand);
    node->SetPosition(strikerPlace->Position());
    node->SetRotation(strikerPlace->Rotation());
    animator->Play(strikerIdleAnimationStr);
    EnableHitDetectors(true);
}

void NetPracticeBatsman::Reset() {
    // Move goes first because it can start a walk-to-idle clip of its own, which the standing idle
    // below then replaces.
    Move(SwipeTouch::End);
    aiBatsman->Reset();
    animator->Play(standIdleAnimationStr);
}

void NetPracticeBatsman::BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 pitch, Vec3 target,
                                                            BallLength length) {
    aiBatsman->BowlerDecidedBallPitchAndDirection(ball, pitch, target, length);
}

void NetPracticeBatsman::BallDelivered(Ball& ball, bool /*noball*/) {
    ballDelivered = &ball;
    isBallDelivered = true;
    // Play subtracts this moment from the present to learn how much of the predicted flight is
    // already gone.
    ballDeliveryTime = Time::Now();
}

void NetPracticeBatsman::Move(SwipeTouch direction) {
    // Once the ball is out, no direction is taken up: the first call ends a walk in progress and
    // later ones do nothing.
    if (isBallDelivered) {
        if (movementDirection != SwipeTouch::End) {
            animator->Play(walkToIdleAnimationStr);
            movementDirection = SwipeTouch::End;
        }
        return;
    }
    // movementDelay is a moment, not a length. With a delay of 0.3, Left at time 2.0 blocks
    // further Lefts until 2.3, when the clip may start again; a different direction is taken at
    // once.
    if (direction == movementDirection && Time::Now() < movementDelay) return;
    const auto start = [&](const std::string& clip, float delay) {
        animator->Play(clip);
        movementDelay = Time::Now() + delay;
    };
    switch (direction) {
        case SwipeTouch::Begin: start(idleToWalkAnimationStr, idleToWalkAnimationDelay); break;
        case SwipeTouch::End: start(walkToIdleAnimationStr, walkToIdleAnimationDelay); break;
        case SwipeTouch::Right: start(moveBackwardAnimationStr, moveBackwardAnimationDelay); break;
        case SwipeTouch::Left: start(moveForwardAnimationStr, moveForwardAnimationDelay); break;
        default: break;
    }
    movementDirection = direction;
}

void NetPracticeBatsman::OnUpdate() {
    // While a delivered ball is unplayed Step does not run, so the grab points stay still under
    // the shot that will be timed against them.
    if (isBallDelivered && !ballPlayed) {
        LeaveWhenNear();
        return;
    }
    Step();
}

/// He shuffles across only until the ball leaves the hand, and only so far from his guard.
void NetPracticeBatsman::Step() {
    const Vec3 step = node->Right() * Time::Delta() * movementSpeed;
    const Vec3 position = node->Position();
    // The limit is 250 squared, about 15.8 units from guard. The place before the step is tested
    // here, so he can end slightly beyond it; maxRightReached then blocks this side until a step
    // to the left clears it.
    if (movementDirection == SwipeTouch::Right && !maxRightReached) {
        if (SqrDistance(position, batsmanPosition) <= MAX_MOVEMENT_SQR_RANGE || maxLeftReached) {
            node->SetPosition(position - step);
            maxLeftReached = false;
        } else {
            maxRightReached = true;
        }
    } else if (movementDirection == SwipeTouch::Left && !maxLeftReached) {
        // A step back from the right edge is let through by maxRightReached even if it still ends
        // outside the limit; without that he could stick there.
        if (SqrDistance(position + step, batsmanPosition) <= MAX_MOVEMENT_SQR_RANGE || maxRightReached) {
            node->SetPosition(position + step);
            maxRightReached = false;
        } else {
            maxLeftReached = true;
        }
    }
    scene.battingController->BatsmanMoving(*this);
}

void NetPracticeBatsman::LeaveWhenNear() {
    if (ballLeft || !ballDelivered) return;
    const Vec3 feet = node->Position();
    // Height is left out: a ball 30 along the ground and 20 above his feet counts as 900, not
    // 1300, and is left. From then on ballLeft makes PlayShot refuse, so this is the last moment
    // for a shot.
    if (SqrDistance(WithY(ballDelivered->Position(), feet.y), feet) > WELL_LEFT_SQR_RANGE) return;
    animator->CrossFade(wellLeftAnimationStr, LEAVE_FADE_TIME);
    ballLeft = true;
}

void NetPracticeBatsman::PlayShot(PlayType playType, float shotAngle) {
    if (!isBallDelivered || ballPlayed || ballLeft) return;
    // Set before the lookup, so there is one attempt a ball, and a kind with no clips uses it up
    // too.
    ballPlayed = true;
    ballLeft = false;
    const auto shot = std::ranges::find(playProperties, playType, &PlayProperty::playType);
    if (shot == playProperties.end()) {
        LogError("Batsman: shot not found! shot angle:{}", shotAngle);
        return;
    }
    // The grade belongs to the moment of the call. It is kept in selectedShot and handed on
    // unchanged at contact, however long the swing takes to get there.
    const ActionTime timing = GetActionTime(*shot->grabPoint, *ballDelivered);
    const std::string& clip = Random().Pick(shot->animations);
    selectedShot = {.shot = &*shot, .shotAngle = shotAngle, .actionTime = timing, .animation = clip};
    // A shot that is too late plays no clip, so no contact event follows and the ball goes on
    // unstruck.
    if (timing != ActionTime::TooLate) Play(clip, *shot->grabPoint);
}

ActionTime NetPracticeBatsman::GetActionTime(const Node& grabPoint, const Ball& ball) const {
    return NetPracticeTiming(Utility::IsForward(grabPoint, *ball.node),
                             SqrDistance(grabPoint.Position(), ball.Position()));
}

void NetPracticeBatsman::Play(const std::string& clip, const Node& grabPoint) {
    const auto strikeFrame = shotTimings.find(clip);
    if (strikeFrame == shotTimings.end()) {
        LogError("Batsman: no timing for {}", clip);
        return;
    }
    const FlightPrediction arrival =
        ballDelivered->GetBallTargetPosition(grabPoint.Position(), PREDICTION_SQR_RANGE);
    // The prediction counts from delivery, so the time already flown comes off: an arrival at 0.9
    // with 0.3 gone leaves 0.6 for the clip to reach its strike frame.
    const SwingStart start = FitSwing(arrival.time - (Time::Now() - ballDeliveryTime), strikeFrame->second);
    // The bat goes to where the ball will be, as far as a batsman could reach.
    if (SqrDistance(arrival.position, grabPoint.Position()) < selectedShot.shot->grabRange)
        figure->ReachFor(arrival.position);
    if (start.delay <= 0) {
        StartClip(clip, start.speed);
        return;
    }
    // When there is time to wait, the clip runs at whatever speed the animator has when the delay
    // ends; the fitted speed is used only for an immediate start. The handle is kept so that Ready
    // can cancel the wait.
    delayedClip = Utility::InvokeLater(this, [this, clip] { StartClip(clip, animator->speed); }, start.delay);
}

void NetPracticeBatsman::StartClip(const std::string& clip, float speed) {
    selectedShot.animationSpeed = animator->speed;
    animator->speed = speed;
    animator->Play(clip, 0);
}

void NetPracticeBatsman::BattingAnimationTrigger() {
    // The fitted speed is meant only for the way to the strike frame, so it ends here, before the
    // checks that may return early.
    animator->speed = 1;
    if (!ballPlayed || !selectedShot.shot || !ballDelivered) return;
    // The ball's real position is tested now, whatever was predicted: a Perfect shot can still
    // miss. The controller is given the grab point, not the ball's place, as the point of the hit.
    if (IsWithinRange(figure->BatHitPoint(), ballDelivered->Position(), selectedShot.shot->grabRange)) {
        scene.battingController->Strike(*ballDelivered, selectedShot.shot->grabPoint->Position(),
                                        selectedShot.actionTime, selectedShot.shot->playType,
                                        selectedShot.shotAngle);
    } else {
        scene.battingController->BallMissed();
    }
}

// `range` is a squared distance: at 200, points 14 apart (196) are within it and points 15 apart
// (225) are not.
bool NetPracticeBatsman::IsWithinRange(Vec3 a, Vec3 b, float range) const {
    return SqrDistance(a, b) < range;
}

void NetPracticeBatsman::BallFaced() {
    EnableHitDetectors(false);
    // A ball already played, left or taken on the body has had its clip; another here would cut it
    // off.
    if (bodyHit || ballPlayed || ballLeft) return;
    LogError("Batsman well left playing");
    animator->Play(wellLeftAnimationStr, 0);
    ballLeft = true;
}

/// A ball he has struck is on its way out and no longer his to be hit by.
void NetPracticeBatsman::BodyHit(Ball& ball, BodyPart bodyPart, Vec3 hitPosition) {
    if (ball.Thrower() != PlayerType::Bowler || bodyHit) return;
    // One blow a ball: several detectors may be touched by the same ball, and the controller must
    // hear of it once. Parts other than body and head play no clip but are still reported.
    bodyHit = true;
    if (ballPlayed) animator->speed = 1;
    if (bodyPart == BodyPart::Body) animator->Play(bodyHurtAnimationStr);
    if (bodyPart == BodyPart::Head) animator->Play(headHurtAnimationStr);
    EnableHitDetectors(false);
    scene.battingController->BatsmanHitByBall(*this, ball, bodyPart, hitPosition);
}

// Ready turns them on for the ball; the first blow or BallFaced turns them off.
void NetPracticeBatsman::EnableHitDetectors(bool enable) {
    for (const Ref<BodyHitDetector>& detector : bodyHitDetectors) detector->Enable(enable);
}

}  // namespace game
