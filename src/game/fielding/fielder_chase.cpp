// Where a fielder stands against the ball, how he turns and runs to a point, and the clips he plays on the
// way.
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "game/data/utility.h"
#include "game/fielding/fielder.h"
#include "game/match/ball.h"
#include "game/match/world.h"
#include "game/presentation/figure.h"

namespace game {
namespace {

/// Squared: how far he reaches for a ball without running.
constexpr float REACH_SQR_RANGE = 10000;
/// Squared: a point this close is under his feet, and turning to it would spin him.
constexpr float TURN_DEAD_SQR_RANGE = 5;
// Multiplied by the frame time to give the share of the remaining turn made in that frame: a frame
// of 0.02 s makes 0.2 of it, so the turn starts fast and eases out.
constexpr float TURN_SPEED = 10;
// Squared: within 2 units of the point counts as arrived.
constexpr float TARGET_STOP_SQR_RANGE = 4;
constexpr float CASUAL_STAND_BLEND = 2;
constexpr float QUICK_BLEND = 0.5f;
constexpr float ROLLING_CATCH_WAIT_TIME = 1.25f;

/// The boxes that the keeper and the bowler field in: about their stumps, a little wider than the pitch.
constexpr Vec3 FIELD_RANGE_HALF_SIZE{40, 30, 45};
/// The keeper's mark: behind the striker's stumps, facing away from the pitch.
constexpr Vec3 KEEPER_ZONE_POINTER = world::UPPER_STUMPS;
constexpr Vec3 KEEPER_ZONE_FORWARD = AXIS_FORWARD;

// The half size is added on both sides, so the box is 80 wide, 60 high and 90 long with the stumps
// at its centre.
Bounds StumpsBox(Vec3 stumps) {
    return {stumps - FIELD_RANGE_HALF_SIZE, stumps + FIELD_RANGE_HALF_SIZE};
}

// The list must hold at least one clip, and the index relies on the upper bound being exclusive:
// three clips give 0 to 2.
const std::string& RandomOf(const std::vector<std::string>& clips) {
    return clips[Utility::Random(0, static_cast<int>(clips.size()))];
}

}  // namespace

// Steps along the line by the fielder's own distance from the origin, so the result lies as far
// out as he does and is not the nearest point of the line. `direction` must have length 1. With
// the origin at 0, the direction along z and the fielder at (30, 0, 40), the distance is 50 and
// the point is (0, 0, 50).
Vec3 BallLineLevelWith(Vec3 origin, Vec3 direction, Vec3 fielder) {
    return origin + direction * glm::distance(origin, WithY(fielder, origin.y));
}

// True while the ball is nearer to the origin than the fielder, whatever the direction. The ball
// is first brought to his height, so a lofted ball is judged by its ground distance: 30 out
// against a fielder at 50 compares 900 with 2500.
bool IsBallInFront(Vec3 origin, Vec3 ball, Vec3 fielder) {
    return SqrDistance(origin, WithY(ball, fielder.y)) < SqrDistance(origin, fielder);
}

// Gives the point his own height, so that turning to a ball in the air does not tilt him and
// running to it does not lift him off the ground.
Vec3 Fielder::GroundLocation(Vec3 point) const {
    return WithY(point, node->Position().y);
}

// `speed` is the share of the remaining turn to make now, capped at 1 so that a long frame cannot
// swing him past the point. lookTargetRotation holds the full turn even when only part of it is
// made.
void Fielder::TurnTowardsLocation(Vec3 point, float speed) {
    lookTargetRotation = LookRotation(GroundLocation(point) - node->Position());
    node->SetRotation(Slerp(node->Rotation(), lookTargetRotation, std::min(speed, 1.0f)));
}

void Fielder::TurnTowardsLocation(Vec3 point) {
    if (SqrDistance(node->Position(), point) < TURN_DEAD_SQR_RANGE) return;
    TurnTowardsLocation(point, Time::Delta() * TURN_SPEED);
}

void Fielder::TurnInstantTowardsPos(Vec3 point) {
    node->SetRotation(LookRotation(GroundLocation(point) - node->Position()));
}

// Takes one frame's step, so it has to be called each frame until it returns true. The distance is
// tested before the step: the step that brings him close enough still returns false, and the next
// call reports the arrival without moving him.
bool Fielder::MoveToLocation(Vec3 point, float moveSpeed) {
    const Vec3 ground = GroundLocation(point);
    if (SqrDistance(node->Position(), ground) < TARGET_STOP_SQR_RANGE) return true;
    node->SetPosition(MoveTowards(node->Position(), ground, Time::Delta() * moveSpeed));
    return false;
}

// Counts the height difference to the node, unlike the overload for a point, which drops it.
float Fielder::SqrDistanceTo(const Node& target) const {
    return SqrDistance(node->Position(), target.Position());
}

float Fielder::SqrDistanceTo(Vec3 point) const {
    return SqrDistance(node->Position(), GroundLocation(point));
}

bool Fielder::SimpleFielderDistanceInRange(Vec3 point, float sqrRange) const {
    return SqrDistanceTo(point) < sqrRange;
}

// The limit of 10000 is a radius of 100 units. A point 60 across and 70 along is 3600 + 4900 =
// 8500 away, and so within reach.
bool Fielder::IsWithinReach(Vec3 point) const {
    return SimpleFielderDistanceInRange(point, REACH_SQR_RANGE);
}

// The keeper and the bowler are tied to a box about their own stumps, wherever they stand at the
// moment; the others are measured from where they are. The point takes the fielder's height first,
// so a high ball over the box still counts as inside.
bool Fielder::IsWithinFieldRange(Vec3 point) const {
    if (IsKeeper()) return StumpsBox(world::UPPER_STUMPS).Contains(GroundLocation(point));
    if (IsBowler()) return StumpsBox(world::LOWER_STUMPS).Contains(GroundLocation(point));
    return IsWithinReach(point);
}

// Reads the origin stored by CalculateBallPath, which must have run for the current path.
bool Fielder::IsBallFront() const {
    return IsBallInFront(ballOriginPosition, scene.ball->Position(), node->Position());
}

bool Fielder::IsBehindStump(Vec3 ball) const {
    return Utility::IsFront(KEEPER_ZONE_FORWARD, ball - KEEPER_ZONE_POINTER);
}

// Both ends are flattened to his height before the direction is normalised, so the path runs level
// and its unit length is all ground distance. The destination depends on where he stands now, so
// it goes stale once he moves or the ball gets a new target.
void Fielder::CalculateBallPath() {
    const Ball& ball = *scene.ball;
    ballOriginPosition = GroundLocation(ball.OriginPosition());
    ballDirection = Normalized(GroundLocation(ball.NextTargetPosition()) - ballOriginPosition);
    ballPathDestination = BallLineLevelWith(ballOriginPosition, ballDirection, node->Position());
}

// The result is squared: a ball 20 units away gives 400. Without a ball it is 0, the same as for a
// ball right at him.
float Fielder::DistanceToTarget() const {
    return scene.ball ? SqrDistance(node->Position(), scene.ball->Position()) : 0;
}

// A negative waitTime leaves animationWaitTime as an earlier clip set it, while zero or more
// replaces it.
void Fielder::PlayFresh(const std::string& clip, float waitTime) {
    animator->Play(clip, 0);
    if (waitTime >= 0) animationWaitTime = waitTime;
}

void Fielder::PlayStandAnimation() {
    PlayFresh(clips.standAnimationStr);
}

// Goes round PlayFresh, so the stance is blended in slowly and animationWaitTime stays as it was.
void Fielder::PlayCasualStandAnimation() {
    animator->CrossFade(clips.standAnimationStr, CASUAL_STAND_BLEND);
}

// Does nothing for anyone but the bowler, who stays in whatever clip he is playing until this puts
// him in his stance.
void Fielder::PlayFieldingAnimation() {
    if (IsBowler()) animator->Play(clips.standAnimationStr);
}

// Draws a clip at each call, so it belongs at the start of a run: called every frame, it could
// change clips in mid-stride.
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

// The wait is a constant of this file, not one of the profile's clip times.
void Fielder::PlayRollingBallCatchSitAnimation() {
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
    animator->CrossFade(clips.stumpHitAnimationStr, QUICK_BLEND);
}

void Fielder::PlayAppealToUmpireAnimation() {
    PlayFresh(RandomOf(clips.appealAnimationsStr));
}

void Fielder::PlayGiveUpAnimation() {
    animator->CrossFade(clips.giveUpAnimationStr, QUICK_BLEND);
}

}  // namespace game
