// The figures of the ground: one set for the paths, the triggers, the players, the stadiums and the cameras.
// A unit is 0.1 m; x is right, y up, z the way the ball is bowled; the origin is mid-pitch on the ground.
#pragma once

#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

namespace game::world {

inline constexpr float UNITS_PER_METRE = 10;
inline constexpr float PLAYER_HEIGHT = 18;
inline constexpr float BALL_RADIUS = 0.45f;
inline constexpr glm::vec3 GRAVITY{0, -98.1f, 0};

/// At twice this step a delivery would jump the narrowest timing window.
inline constexpr float FIXED_STEP = 0.01f;

/// The striker's (upper) stumps and crease are at +z, the bowler's (lower) at -z.
inline constexpr float STUMPS_Z = 100.75f;
inline constexpr float CREASE_Z = 88.5f;
inline constexpr float STUMPS_HEIGHT = 7.1f;
inline constexpr float STUMPS_WIDTH = 2.3f;
inline constexpr float PITCH_WIDTH = 30.5f;
inline constexpr glm::vec3 UPPER_STUMPS{0, 0, STUMPS_Z};
inline constexpr glm::vec3 LOWER_STUMPS{0, 0, -STUMPS_Z};

/// A right-hander's leg side is +x; a left-hander is the same figure with scale x = -1.
inline constexpr glm::vec3 STRIKER{0, 0, 88.4f};
inline constexpr float STRIKER_YAW = 180;

/// The rope is a circle about the origin, the ring is drawn about each wicket.
inline constexpr float ROPE_RADIUS = 600;
inline constexpr float RING_RADIUS = 275;

/// Leaving the playing volume scores, and a missed ball flies on under the ground, so it reaches far down.
inline constexpr float PLAY_FLOOR = -500;
inline constexpr float PLAY_CEILING = 1500;

/// Rotation is in Euler degrees (pitch, yaw, roll); the field of view is vertical.
struct View {
    glm::vec3 position;
    glm::vec3 rotation;
    float fieldOfView;
};

/// From behind a right-handed striker; screen right is -x.
inline constexpr View DUEL_VIEW{{-4, 10, 125}, {0, 178, -0.5f}, 55};
inline constexpr View BROADCAST_VIEW{{0, 106, -667}, {9, 0, 0}, 6};
inline constexpr float NEAR_CLIP = 1.5f;
inline constexpr float FAR_CLIP = 7000;

/// Along the ground, seen from the striker: 0 is behind him, 90 is +x, 180 is back past the bowler.
inline glm::vec3 ShotDirection(float shotAngle) {
    const float radians = shotAngle * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), 0, std::cos(radians)};
}

/// The spot on the ground at that angle and distance from the striker.
inline glm::vec3 FromStriker(float shotAngle, float distance) {
    return STRIKER + ShotDirection(shotAngle) * distance;
}

/// From the striker to the rope: 512 behind him, 593 square of the wicket, 688 straight.
inline float RopeDistance(float shotAngle) {
    const float along = STRIKER.z * ShotDirection(shotAngle).z;
    return std::sqrt(along * along + ROPE_RADIUS * ROPE_RADIUS - STRIKER.z * STRIKER.z) - along;
}

}  // namespace game::world
