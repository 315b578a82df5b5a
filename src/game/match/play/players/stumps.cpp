/*
 * Tests whether a target's x lies strictly inside a band chosen by handedness.
 */
#include "game/match/play/players/stumps.h"

namespace game {

bool Stumps::IsNickBall(Vec3 target, bool isLeftHand) {
    return isLeftHand ? target.x > 2 && target.x < 5 : target.x > -5 && target.x < -1.5f;
}

}  // namespace game
