// The figures of an action replay that follow from the ball alone: how fast the batsman swings again, how far
// a six went, and how wide the replay camera looks at the ball.
#pragma once

#include <optional>
#include <string>

#include "game/match/play/core/match_types.h"

namespace game::replay {

/// The replay's normal slow motion.
inline constexpr float DEF_TIMESCALE = 0.75f;

/// The speed of a replayed shot from the time its clip takes to reach the ball. Before his first shot he has
/// no such time, and swings at 1.
float BatsmanAnimSpeed(float frameTime);

/// Metres, for one of the four sixes; none for any other result. `spread` is drawn from -3.3 to 3.7, and a
/// confidence of 0 counts as 100.
std::optional<float> SixDistance(StrikeResult result, float confidence, float spread);
/// "SIX DISTANCE: 66.2 meters"
std::string SixDistanceText(float metres);

/// The camera opens up as the ball comes close: `maxFov` at the camera, `minFov` from this squared distance.
inline constexpr float CAMERA_MAX_SQR_DISTANCE = 200000;
float ReplayFieldOfView(float sqrDistance, float minFov, float maxFov);

}  // namespace game::replay
