/*
 * Measures a ball against the striker's stumps, allowing a ball's radius beyond the outer stump,
 * so one whose edge overlaps it still counts.
 */
#include "game/match/scoring/lbw_detector.h"

#include "game/match/core/ball.h"
#include "game/match/core/world.h"

namespace game::LBWDetector {
namespace {

constexpr float OUTER_STUMP = world::STUMPS_WIDTH / 2 + world::BALL_RADIUS;
constexpr Vec3 RANGE_POINT{0, world::STUMPS_HEIGHT * 0.6f, world::STUMPS_Z};
// Both ranges are squared distances: 8 is about 2.8 units and 25 is 5.
constexpr float UMPIRE_DETECTION_SQR_RANGE = 8;
constexpr float PLAYER_DETECTION_SQR_RANGE = 25;

}  // namespace

// Only the leg side is bounded; any distance to the off side passes.
bool IsPositionWithinLegStump(Vec3 position, bool isLeftHand) {
    return (isLeftHand ? -position.x : position.x) < OUTER_STUMP;
}

bool IsPositionInLine(Vec3 position) {
    return position.y <= world::STUMPS_HEIGHT && std::abs(position.x) <= OUTER_STUMP;
}

bool IsBallWithinStumpRange(const Ball& ball, bool isUmpire) {
    const float sqrRange = isUmpire ? UMPIRE_DETECTION_SQR_RANGE : PLAYER_DETECTION_SQR_RANGE;
    return SqrDistance(ball.GetBallTargetPosition(RANGE_POINT, sqrRange).position, RANGE_POINT) < sqrRange;
}

}  // namespace game::LBWDetector
