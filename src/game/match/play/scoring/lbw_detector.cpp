/*
 * Judges positions against two vertical planes through the outer stumps by the sign of a cross
 * product, and a predicted ball position by its squared distance from a point on the stumps. Both
 * markers face the same way, so their signs can be compared directly.
 */
#include "game/match/play/scoring/lbw_detector.h"

#include "game/match/play/core/ball.h"
#include "game/match/play/core/world.h"

namespace game::LBWDetector {
namespace {

constexpr float OUTER_STUMP = world::STUMPS_WIDTH / 2;
// On the middle of the stumps, at 60 % of their height.
constexpr Vec3 RANGE_POINT{0, world::STUMPS_HEIGHT * 0.6f, world::STUMPS_Z};

}  // namespace

Marker TopLeft() {
    return {{-OUTER_STUMP, world::STUMPS_HEIGHT, world::STUMPS_Z}, -AXIS_FORWARD, AXIS_UP};
}

Marker TopRight() {
    return {{OUTER_STUMP, world::STUMPS_HEIGHT, world::STUMPS_Z}, -AXIS_FORWARD, AXIS_UP};
}

float SideOf(const Marker& marker, Vec3 position) {
    return glm::dot(glm::cross(marker.forward, position - marker.position), marker.up);
}

bool IsPositionWithinLegStump(Vec3 position, bool isLeftHand) {
    // A ball exactly on the line gives nought and does not count as outside leg.
    return isLeftHand ? SideOf(TopLeft(), position) < 0 : SideOf(TopRight(), position) > 0;
}

bool IsPositionInLine(Vec3 position) {
    const Marker left = TopLeft();
    const Marker right = TopRight();
    if (position.y > left.position.y || position.y > right.position.y) return false;
    // Here nought does count, so a ball on either line is in line.
    return SideOf(left, position) <= 0 && SideOf(right, position) >= 0;
}

bool IsWithinStumpRange(float sqrDistance, bool isUmpire) {
    return sqrDistance < (isUmpire ? UMPIRE_DETECTION_SQR_RANGE : PLAYER_DETECTION_SQR_RANGE);
}

bool IsBallWithinStumpRange(const Ball& ball, bool isUmpire) {
    const float sqrRange = isUmpire ? UMPIRE_DETECTION_SQR_RANGE : PLAYER_DETECTION_SQR_RANGE;
    const Vec3 predicted = ball.GetBallTargetPosition(RANGE_POINT, sqrRange).position;
    // The comparison is strict: 8 itself is out of the umpire's range.
    return IsWithinStumpRange(SqrDistance(predicted, RANGE_POINT), isUmpire);
}

}  // namespace game::LBWDetector
