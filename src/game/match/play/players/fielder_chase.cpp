// Where a fielder stands against the ball, how he turns and runs to a point, and the clips he plays on the
// way.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/world.h"
#include "game/match/play/fielding/throw_close_up.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/fielder.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// Squared: how far he reaches for a ball without running.
constexpr float REACH_SQR_RANGE = 10000;
/// Squared: a point this close is under his feet, and turning to it would spin him.
constexpr float TURN_DEAD_SQR_RANGE = 5;
constexpr float CASUAL_STAND_BLEND = 2;
constexpr float QUICK_BLEND = 0.5f;
constexpr float ROLLING_CATCH_WAIT_TIME = 1.25f;
constexpr float THROW_CLOSE_UP_FOV = 65;
// Ground here is height 0 of the world, unlike `GroundLocation`, which keeps the fielder's own
// height.
Vec3 OnGround(Vec3 point) {
    return WithY(point, 0);
}

/// Below this the ball is on the ground.
constexpr float GROUND_HEIGHT = 0.5f;

/// The point of the leg from `from` to `to` at that height, on the ground under it.
Vec3 CrossingAt(Vec3 from, Vec3 to, float height) {
    // With `from` at height 20, `to` at 10 and `height` 15, the share is 0.5, so the point lies
    // under the middle of the leg. The two heights must differ, which `LandingOnRoute` ensures by
    // passing falling legs only.
    return OnGround(Lerp(from, to, InverseLerp(from.y, to.y, height)));
}

// The list must hold at least one clip. The result refers into that list, so it lasts no longer
// than the list does.
const std::string& RandomOf(const std::vector<std::string>& clips) {
    return clips[Utility::Random(0, static_cast<int>(clips.size()))];
}

}  // namespace

// Walks the legs in order, noting the first catching point on the way, and stops at the first leg
// that falls to the ground. An empty route gives a default prediction.
LandingPrediction LandingOnRoute(std::span<const Vec3> route, float catchHeight) {
    if (route.empty()) return {};
    // A ball already on the ground is taken where it is, even if the route rises again later.
    if (route.front().y <= GROUND_HEIGHT) return {OnGround(route.front()), OnGround(route.front())};
    std::optional<Vec3> catchingPoint;
    for (size_t leg = 1; leg < route.size(); ++leg) {
        const Vec3 from = route[leg - 1];
        const Vec3 to = route[leg];
        // Rising and level legs are skipped, so a ball going up through the catch height is not
        // yet a catch.
        if (to.y >= from.y) continue;
        // A ball that peaks below the catch height has no crossing to find, so the start of its
        // first falling leg serves. With heights 10, 12, 9 and a catch height of 15, that is the
        // point under the 12.
        if (!catchingPoint && to.y <= catchHeight)
            catchingPoint = from.y > catchHeight ? CrossingAt(from, to, catchHeight) : OnGround(from);
        // `catchingPoint` is set by now provided `catchHeight` is at least `GROUND_HEIGHT`: a leg
        // ending this low has then also met the test above.
        if (to.y <= GROUND_HEIGHT) return {CrossingAt(from, to, 0), *catchingPoint};
    }
    const Vec3 end = OnGround(route.back());
    return {end, catchingPoint.value_or(end)};
}

// Goes as far along the line as the fielder is from the origin, rather than to the foot of a
// perpendicular. With the origin at 0, the direction along x and the fielder at x 30, z 40, the
// result is at x 50. `direction` must have length 1.
Vec3 BallLineLevelWith(Vec3 origin, Vec3 direction, Vec3 fielder) {
    return origin + direction * glm::distance(origin, WithY(fielder, origin.y));
}

// Compares distances from the origin, with the ball brought to the fielder's height. `origin`
// should be at that height too, or its height difference enters both distances. A ball exactly as
// far out as he is counts as past him.
bool IsBallInFront(Vec3 origin, Vec3 ball, Vec3 fielder) {
    return SqrDistance(origin, WithY(ball, fielder.y)) < SqrDistance(origin, fielder);
}

Vec3 Fielder::GroundLocation(Vec3 point) const {
    return WithY(point, node->Position().y);
}

// The share is capped at 1 so that a long frame cannot swing him beyond the point. A point
// straight above or below him leaves no direction to face.
void Fielder::TurnTowardsLocation(Vec3 point, float speed) {
    lookTargetRotation = LookRotation(GroundLocation(point) - node->Position());
    node->SetRotation(Slerp(node->Rotation(), lookTargetRotation, std::min(speed, 1.0f)));
}

void Fielder::TurnTowardsLocation(Vec3 point) {
    if (SqrDistance(node->Position(), point) < TURN_DEAD_SQR_RANGE) return;
    // The share is of the turn still left, so he slows as he comes round. At `turnSpeed` 10, a
    // frame of 0.02 s closes a fifth of it, and one of 0.1 s or more all of it.
    TurnTowardsLocation(point, Time::Delta() * turnSpeed);
}

void Fielder::TurnInstantTowardsPos(Vec3 point) {
    node->SetRotation(LookRotation(GroundLocation(point) - node->Position()));
}

bool Fielder::MoveToLocation(Vec3 point, float moveSpeed) {
    const Vec3 ground = GroundLocation(point);
    // The range is squared, so 4 means within 2 units. He is not moved onto the point itself, and
    // arrival is reported by the call after the step that brought him there.
    if (SqrDistance(node->Position(), ground) < targetStopRange) return true;
    node->SetPosition(MoveTowards(node->Position(), ground, Time::Delta() * moveSpeed));
    return false;
}

// Height counts here, while the overload for a point ignores it, so the two can differ for the
// same target.
float Fielder::SqrDistanceTo(const Node& target) const {
    return SqrDistance(node->Position(), target.Position());
}

float Fielder::SqrDistanceTo(Vec3 point) const {
    return SqrDistance(node->Position(), GroundLocation(point));
}

bool Fielder::SimpleFielderDistanceInRange(Vec3 point, float sqrRange) const {
    return SqrDistanceTo(point) < sqrRange;
}

bool Fielder::IsWithinReach(Vec3 point) const {
    return SimpleFielderDistanceInRange(point, REACH_SQR_RANGE);
}

bool Fielder::IsWithinFieldRange(Vec3 point) const {
    if (!IsKeeper() && !IsBowler()) return IsWithinReach(point);
    const Ref<Node> range = SceneMark(IsKeeper() ? "keeperFieldRangeCollider" : "bowlerFieldRangeCollider");
    // The point is tested at his own height, so how high the ball flies makes no difference.
    return range->Require<Trigger>()->WorldBounds().Contains(GroundLocation(point));
}

// Relies on the origin stored by `CalculateBallPath`, which has to run first for the current ball.
bool Fielder::IsBallFront() const {
    return IsBallInFront(ballOriginPosition, scene.ball->Position(), node->Position());
}

bool Fielder::IsBehindStump(Vec3 ball) const {
    const Ref<Node> keeperZonePointer = SceneMark("keeperZonePointer");
    return Utility::IsFront(keeperZonePointer->Forward(), ball - keeperZonePointer->Position());
}

// Needs a ball in the scene. The origin is set first because the direction and the destination are
// worked out from it, all at his own height so that the line stays level.
void Fielder::CalculateBallPath() {
    const Ball& ball = *scene.ball;
    ballOriginPosition = GroundLocation(ball.OriginPosition());
    ballDirection = Normalized(GroundLocation(ball.NextTargetPosition()) - ballOriginPosition);
    ballPathDestination = BallLineLevelWith(ballOriginPosition, ballDirection, node->Position());

    std::optional<LandingPrediction> landing;
    if (const BallPath* path = ball.FollowedPath()) {
        // From the point of the route where the ball is now.
        const std::vector<Vec3> route = path->GetTrajectoryPoints();
        // Points already flown are dropped, otherwise an earlier bounce would be taken for the
        // next landing.
        const auto now = std::ranges::min_element(
            route, {}, [&](Vec3 point) { return SqrDistance(point, ball.Position()); });
        if (now != route.end()) landing = LandingOnRoute({now, route.end()}, FIELDER_HEIGHT);
    } else {
        landing = ball.PredictBallLandingPosition(FIELDER_HEIGHT);
    }
    // When there is no prediction, both points keep their values from the previous call.
    if (landing) {
        ballLandingPoint = landing->landingPoint;
        ballCatchingPoint = landing->catchingPoint;
    }
}

// A caller comparing this with a range sees a missing ball as one at his feet.
float Fielder::DistanceToTarget() const {
    return scene.ball ? SqrDistance(node->Position(), scene.ball->Position()) : 0;
}

// A negative `waitTime` leaves `animationWaitTime` as the last take set it, so running or throwing
// clips do not clear it.
void Fielder::PlayFresh(const std::string& clip, float waitTime) {
    animator->Stop();
    animator->Play(clip, 0);
    if (waitTime >= 0) animationWaitTime = waitTime;
}

void Fielder::PlayStandAnimation() {
    animator->Stop();
}

void Fielder::PlayCasualStandAnimation() {
    animator->Stop();
    animator->CrossFade(clips.standAnimationStr, CASUAL_STAND_BLEND);
}

void Fielder::PlayFieldingAnimation() {
    if (IsBowler()) animator->Play(clips.standAnimationStr);
}

// Each call picks again and restarts, so calling it every frame would hold him at the start of a
// clip.
void Fielder::PlayRunForwardAnimation() {
    PlayFresh(RandomOf(clips.runForwardAnimationsStr));
}

void Fielder::PlayRunBackwardAnimation() {
    PlayFresh(clips.runBackwardAnimationStr);
}

void Fielder::PlayBallSlipPickUpAnimation() {
    PlayFresh(RandomOf(clips.ballSlipPickUpAnimationsStr), clips.ballSlipPickUpAnimationWaitTime);
}

void Fielder::PlayBallLongPickUpAnimation() {
    PlayFresh(RandomOf(clips.ballLongPickUpAnimationsStr), clips.ballLongPickUpAnimationWaitTime);
}

void Fielder::PlaySaveBallSkidLeftAnimation() {
    PlayFresh(clips.saveBallSkidLeftAnimationStr, clips.saveBallSkidLeftAnimationWaitTime);
}

void Fielder::PlaySaveBallSkidRightAnimation() {
    PlayFresh(clips.saveBallSkidRightAnimationStr, clips.saveBallSkidRightAnimationWaitTime);
}

void Fielder::PlaySaveBallJumpLeftAnimation() {
    PlayFresh(clips.saveBallJumpLeftAnimationStr, clips.saveBallJumpLeftAnimationWaitTime);
}

void Fielder::PlaySaveBallJumpRightAnimation() {
    PlayFresh(clips.saveBallJumpRightAnimationStr, clips.saveBallJumpRightAnimationWaitTime);
}

void Fielder::PlayCatchBallJumpAnimation() {
    PlayFresh(clips.catchBallJumpAnimationStr, clips.catchBallJumpAnimationWaitTime);
}

void Fielder::PlayRollingBallCatchSitAnimation() {
    // `FielderClips` has no wait time for this clip, so a constant stands in its place.
    PlayFresh(clips.ballSitLongPickUpAnimationsStr, ROLLING_CATCH_WAIT_TIME);
}

void Fielder::PlayBodyCatchAnimation() {
    PlayFresh(clips.longFielderCatchAnimationStr, clips.longFielderCatchAnimationWaitTime);
}

void Fielder::PlayFaceCatchAnimation() {
    PlayFresh(clips.belowHeadCatchAnimationStr, clips.belowHeadCatchAnimationWaitTime);
}

void Fielder::PlayOverHeadCatchAnimation() {
    PlayFresh(clips.overHeadCatchAnimationStr, clips.overHeadCatchAnimationWaitTime);
}

void Fielder::PlayReadyToCatchAnimation() {
    PlayFresh(clips.readyToCatchAnimationStr);
}

void Fielder::PlayThrowBallAnimation(bool longThrow) {
    if (!longThrow) return PlayFresh(clips.throwShortAnimationStr);
    // Draws of 0 to 4 ask for the close-up. A fielder without that camera still throws, just
    // without the view.
    if (RandomInt(0, 10) <= 4 && fielderBodyCamera) {
        fielderBodyCamera->SetPosition(ThrowCloseUp::CamPosition::back_close, THROW_CLOSE_UP_FOV, false);
    }
    PlayFresh(clips.throwLongAnimationStr);
}

void Fielder::PlayReactionThrowUpBallAnimation() {
    PlayFresh(clips.reactionThrowUpBallAnimationStr);
}

void Fielder::PlayReactionWicketAniation() {
    if (IsBowler()) PlayFresh(clips.reactionWicketAniationStr);
}

void Fielder::PlayStumpWaitAnimation() {
    PlayFresh(clips.stumpWaitAnimationStr);
}

void Fielder::PlayStumpHitAnimation() {
    animator->Stop();
    animator->CrossFade(clips.stumpHitAnimationStr, QUICK_BLEND);
}

void Fielder::PlayAppealToUmpireAnimation() {
    PlayFresh(RandomOf(clips.appealAnimationsStr));
}

void Fielder::PlayGiveUpAnimation() {
    animator->Stop();
    animator->CrossFade(clips.giveUpAnimationStr, QUICK_BLEND);
}

}  // namespace game
