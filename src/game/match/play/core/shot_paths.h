// Every flight a struck ball can take, generated from the shot angle and the distance to the rope.
// The paths are grouped by direction in holders round the striker.
#pragma once

#include "game/match/play/core/ball_path.h"

#include <vector>

namespace game {

struct ShotDestinationHolder {
    float angle = 0;
    std::vector<BallPath> ballPaths;
};

/// The directions in which a bowler can take a return catch.
inline constexpr float BOWLER_DIVE_CATCH_ANGLE = 170;
inline constexpr float LEFT_SIDE_BOWLER_CATCH_ANGLE = 190;
inline constexpr float RIGHT_SIDE_BOWLER_CATCH_ANGLE = 160.9f;

std::vector<ShotDestinationHolder> MakeShotDestinations();

/// The deflections off the stumps and off the batsman's body.
std::vector<BallPath> MakeSpecialBallpaths();

}  // namespace game
