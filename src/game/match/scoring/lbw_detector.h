// The three tests of leg before wicket, at the striker's stumps: where the ball pitched, where it struck,
// and whether it would have gone on to hit.
#pragma once

#include "engine/math.h"
#include "game/records/fwd.h"

namespace game {

class Ball;

namespace LBWDetector {

bool IsPositionWithinLegStump(Vec3 position, bool isLeftHand);
bool IsPositionInLine(Vec3 position);
bool IsBallWithinStumpRange(const Ball& ball, bool isUmpire);

}  // namespace LBWDetector
}  // namespace game
