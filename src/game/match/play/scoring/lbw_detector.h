// The three tests of leg before wicket, at the striker's stumps: where the ball pitched, where it struck,
// and whether it would have gone on to hit. The line runs along the tops of the two outer stumps.
#pragma once

#include "engine/math.h"
#include "game/records/fwd.h"

namespace game {

class Ball;

namespace LBWDetector {

inline constexpr float UMPIRE_DETECTION_SQR_RANGE = 8.0f;
inline constexpr float PLAYER_DETECTION_SQR_RANGE = 25.0f;

/// Where a line of the test stands and which way it runs: along the pitch, with its own vertical.
struct Marker {
    Vec3 position;
    Vec3 forward;
    Vec3 up;
};
/// On the tops of the outer stumps, facing the bowler: `TopLeft` is the off stump of a right-hander.
Marker TopLeft();
Marker TopRight();

/// Above nought the offset lies to the right of the marker's line, seen along it; on it, nought.
float SideOf(const Marker& marker, Vec3 position);

bool IsPositionWithinLegStump(Vec3 position, bool isLeftHand);
bool IsPositionInLine(Vec3 position);
/// The squared distance of the ball's predicted place from the stumps, against the umpire's or the players'
/// range.
bool IsWithinStumpRange(float sqrDistance, bool isUmpire);
bool IsBallWithinStumpRange(const Ball& ball, bool isUmpire);

}  // namespace LBWDetector
}  // namespace game
