// Ballistics shared by the ball and its paths: the launch that meets a target, and where a flight will pass.
// Nothing here moves the ball.
#pragma once

#include "engine/math.h"
#include "game/records/fwd.h"

#include <span>
#include <vector>

namespace game {

/// A body in free flight.
struct Projectile {
    Vec3 position{};
    Vec3 velocity{};

    void Step(float seconds);
};

/// The launch velocity that reaches `target` after `seconds`.
Vec3 GetThrowSpeed(Vec3 origin, Vec3 target, float seconds);

/// One leg of a flight. It lasts reachTime / speed seconds.
struct FlightLeg {
    Vec3 position{};
    float reachTime = 1;
    float speed = 1;
};

struct FlightPrediction {
    Vec3 position{};
    /// Seconds from the start of the whole flight, not from now.
    float time = 0;
    std::vector<Vec3> route;
};

/// Follows the leg on which the ball passes `target`, until it is past it and within `sqrRange`, or on the
/// ground.
FlightPrediction PredictPassing(Projectile now, std::span<const FlightLeg> legs, Vec3 target, float sqrRange);

struct LandingPrediction {
    Vec3 landingPoint{};
    /// On the ground under the spot where the falling ball is first low enough to catch.
    Vec3 catchingPoint{};
};

LandingPrediction PredictLanding(Projectile launch, float catchHeight);

/// The points of a leg, about a unit apart, for drawing it.
std::vector<Vec3> GetTrajectoryPoints(Vec3 start, Vec3 target, float seconds, bool straight);

}  // namespace game
