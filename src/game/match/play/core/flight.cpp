/*
 * Steps a body under gravity in short slices to answer where a flight will pass, land or be drawn.
 * `GetThrowSpeed` is the inverse of `Projectile::Step`, so a leg is rebuilt from its two ends and
 * its duration, then walked slice by slice. The functions work on copies of the projectile and
 * keep no state between calls.
 */
#include "game/match/play/core/flight.h"

#include "game/match/play/core/world.h"

namespace game {
namespace {

constexpr int MAX_STEP_COUNT = 2000;
// Compared with a squared distance, so drawing stops about 1.41 units from the target.
constexpr float MIN_BALL_TARGET_RANGE = 2;

/// Simulations step about one unit at a time, whatever the speed.
float UnitStep(Vec3 velocity) {
    // A speed of 20 gives slices of 0.05 s; the floor of 1 keeps a ball at rest from dividing by
    // zero.
    return 1 / std::max(glm::length(velocity), 1.f);
}

Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

}  // namespace

void Projectile::Step(float seconds) {
    // Position must move before velocity changes: the formula needs the speed at the start of the
    // slice.
    position += velocity * seconds + world::GRAVITY * (seconds * seconds / 2);
    velocity += world::GRAVITY * seconds;
}

Vec3 GetThrowSpeed(Vec3 origin, Vec3 target, float seconds) {
    if (seconds == 0) seconds = 1;
    return (target - origin) / seconds - world::GRAVITY * (seconds / 2);
}

FlightPrediction PredictPassing(Projectile now, std::span<const FlightLeg> legs, Vec3 target,
                                float sqrRange) {
    const Vec3 backAlongFlight = now.position - target;
    // True while a point lies on the same side of the target as the ball does now.
    const auto isBefore = [&](Vec3 point) { return glm::dot(backAlongFlight, point - target) > 0; };

    FlightPrediction prediction;
    size_t passing = 0;
    for (; passing < legs.size() && isBefore(legs[passing].position); ++passing) {
        prediction.time += legs[passing].reachTime / legs[passing].speed;
    }
    // When no leg gets past the target, the last one is walked; its duration is already in the
    // sum, so the loop adds no more.
    const bool endsShort = passing == legs.size();
    const size_t leg = endsShort && passing > 0 ? passing - 1 : passing;

    Projectile ball = now;
    if (leg > 0) {
        ball.position = legs[leg - 1].position;
        // A later leg starts at the end of the one before, not at the ball's present place.
        ball.velocity = GetThrowSpeed(ball.position, legs[leg].position, legs[leg].reachTime);
    }
    const float step = UnitStep(ball.velocity);
    for (int count = 1; count <= MAX_STEP_COUNT; ++count) {
        ball.Step(step);
        // Slices are in flight time; a leg at speed 2 plays them in half the seconds.
        if (!endsShort) prediction.time += step / legs[leg].speed;
        if (count == MAX_STEP_COUNT || ball.position.y < 0) {
            ball.position.y = 0;
            break;
        }
        prediction.route.push_back(ball.position);
        if (SqrDistance(ball.position, target) < sqrRange && !isBefore(ball.position)) break;
    }
    prediction.position = ball.position;
    return prediction;
}

LandingPrediction PredictLanding(Projectile ball, float catchHeight) {
    const float step = UnitStep(ball.velocity);
    std::optional<Vec3> catchingPoint;
    for (int count = 0; count < MAX_STEP_COUNT; ++count) {
        ball.Step(step);
        // A rising ball is ignored, and one that never qualifies is caught where it lands.
        if (!catchingPoint && ball.position.y <= catchHeight && ball.velocity.y < 0)
            catchingPoint = ball.position;
        if (ball.position.y < 0) break;
    }
    return {OnGround(ball.position), OnGround(catchingPoint.value_or(ball.position))};
}

std::vector<Vec3> GetTrajectoryPoints(Vec3 start, Vec3 target, float seconds, bool straight) {
    if (straight) return {start, target};
    Projectile ball{start, GetThrowSpeed(start, target, seconds)};
    const float step = UnitStep(ball.velocity);
    std::vector<Vec3> points;
    do {
        ball.Step(step);
        points.push_back(ball.position);
    } while (points.size() < MAX_STEP_COUNT && SqrDistance(ball.position, target) >= MIN_BALL_TARGET_RANGE);
    return points;
}

}  // namespace game
