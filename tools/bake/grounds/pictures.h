// The grounds' pictures that are worked out rather than drawn: turf, the worn pitch, skies and crowds.
// Each function returns the bytes of a PNG.
#pragma once

#include <string>

#include "ground.h"

namespace bake {

/// The crowd's picture is a grid of seats that tiles both ways.
inline constexpr int CROWD_COLUMNS = 32;
inline constexpr int CROWD_ROWS = 16;

/// The sky's picture runs all the way round, from the horizon up to this many degrees.
inline constexpr float SKY_ELEVATION = 48;

/// Nearly white, to be tinted by the meshes.
std::string PaintTurf();
std::string PaintPitch();
std::string PaintRock();

std::string PaintSky(const GroundStyle& style);

enum class CrowdMood { Watching, Cheering };

/// The same people sit in the same seats in every frame.
std::string PaintCrowd(const GroundStyle& style, CrowdMood mood, int frame);

}  // namespace bake
