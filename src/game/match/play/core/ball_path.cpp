/*
 * Carries one ball along a list of legs, each ending at a waypoint and travelled either as a
 * straight glide or as a projectile. Initialize turns the authored waypoints into a running copy
 * and sets up the first leg. UpdateBall then moves the ball within the current leg, or, once the
 * waypoint is within reach, spends the step on turning it to the next one through SetNextWaypoint.
 * The length of the last step is kept between calls because it decides what counts as within
 * reach.
 */
#include "game/match/play/core/ball_path.h"

#include "engine/scene/time.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// A struck ball stops once it is this near its last waypoint.
constexpr float END_SQR_RANGE = 1.5f;

}  // namespace

float BallWaypointTarget::BallArrivalTimeRemaining() const {
    return ballArrivalTime - Time::Now();
}

void BallWaypointTarget::SetBallArrivalTime(float fromNow) {
    ballArrivalTime = Time::Now() + fromNow;
}

BallPath BallPath::Delivery(float toPitchTime, float toTargetTime) {
    return BallPath({{.reachTime = toPitchTime}, {.reachTime = toTargetTime, .isInAir = true}});
}

BallPath BallPath::FielderThrow() {
    BallPath path(std::vector{BallWaypointTarget{.isInAir = true}});
    path.ballPathType = BallpathType::FielderThrow;
    return path;
}

void BallPath::SetWaypoint(int index, Vec3 position) {
    // GetWayPoint counts from 1, hence the shift. An index out of range returns before actualPos
    // is touched.
    BallWaypointTarget* waypoint = GetWayPoint(index + 1);
    if (!waypoint) return;
    // The launch is aimed swingAmount aside in x while actualPos keeps the true pitch, and
    // StepBallistic draws the ball back. With x = 1 and swingAmount = 0.5, it sets off towards 1.5
    // and is bent to 1.
    if (index == 0 && swing) {
        actualPos = position;
        position.x += swingAmount;
    }
    waypoint->position = position;
}

void BallPath::SetConstantSpeed(float speed) {
    for (auto& waypoint : waypointTargets) waypoint.speed = speed;
}

void BallPath::Reset() {
    waypointsPointer = 0;
    time = 0;
}

void BallPath::StraightenPath() {
    if (waypointTargets.empty()) return;
    const Vec3 begin = GroundLocation(beginPosition);
    const Vec3 heading = GroundLocation(waypointTargets.front().position) - begin;
    // A zero heading cannot be normalized and would turn every waypoint into NaN.
    if (SqrMagnitude(heading) == 0) return;
    // The plane's normal is level, so the projection moves a waypoint sideways and keeps its
    // height.
    const Vec3 side = glm::cross(AXIS_UP, glm::normalize(heading));
    for (BallWaypointTarget& waypoint : waypointTargets) {
        waypoint.position = Utility::ProjectPointOnPlane(begin, side, waypoint.position);
        if (!waypoint.isInAir) waypoint.position.y = GROUND_HEIGHT;
    }
}

BallWaypointTarget* BallPath::GetWayPoint(int order) {
    return order >= 1 && order <= std::ssize(waypointTargets) ? &waypointTargets[order - 1] : nullptr;
}

Vec3 BallPath::getWayPointTargetAtPosition(int index) const {
    return index >= 0 && index < std::ssize(waypointTargets) ? waypointTargets[index].position : Vec3{};
}

Vec3 BallPath::GetLastWaypointPosition() const {
    return (waypointPositions.empty() ? waypointTargets : waypointPositions).back().position;
}

float BallPath::GetLastWayPointArrivalTime() const {
    float duration = 0;
    // Speed divides the time: reachTime 1 at speed 2 adds 0.5 seconds.
    for (const auto& waypoint : waypointTargets) duration += waypoint.reachTime / waypoint.speed;
    return duration;
}

void BallPath::Initialize(float now) {
    waypointsReachTime = 0;
    for (auto& waypoint : waypointTargets) {
        waypointsReachTime += waypoint.reachTime / waypoint.speed;
        // The sum runs over the legs: with speed 1, legs of 0.6 and 0.4 started at 10 are due at
        // 10.6 and 11.
        waypoint.ballArrivalTime = now + waypointsReachTime;
    }
    // Copied after the loop so that the copy carries the arrival times, and before
    // SetNextWaypoint, which reads it and needs at least one waypoint.
    waypointPositions = waypointTargets;
    waypointsPointer = 0;
    lastPosition = beginPosition;
    SetNextWaypoint(beginPosition);
    Throw();
}

void BallPath::SetNextWaypoint(Vec3 ball) {
    const auto& waypoint = waypointPositions[waypointsPointer];
    startingPos = initialBallPosition = ball;
    if (!waypoint.isStraightPath)
        initialProjectileForce = GetThrowSpeed(ball, waypoint.position, waypoint.reachTime);
    projectileForce = initialProjectileForce;
    time = 0;
    swingTime = 0;
    // Swing belongs to the first leg, so it must be set again before the path flies another
    // swinging delivery.
    if (waypointsPointer > 0) swing = false;
}

BallPath::Step BallPath::UpdateBall(Vec3 ball, float seconds) {
    Step step{.position = ball};
    if (!doThrow) return step;
    // The ball rests for one step on each waypoint; the paths are authored to that.
    if (!HasReachedWaypoint(ball)) {
        step.position = waypointPositions[waypointsPointer].isStraightPath ? StepStraight(seconds)
                                                                           : StepBallistic(seconds);
    } else if (!IsOnLastLeg()) {
        // The pointer moves first, since both SetNextWaypoint and the bounce test look at the new
        // leg.
        ++waypointsPointer;
        SetNextWaypoint(ball);
        step.bounces = !waypointPositions[waypointsPointer].isInAir;
    }
    // After a step of rest this is 0 if the ball was left where it lay, so the strict comparison
    // in HasReachedWaypoint fails and the ball sets off again.
    ballVelocity = SqrDistance(step.position, lastPosition);
    lastPosition = step.position;
    step.atEnd = SqrDistance(step.position, waypointPositions.back().position) <= END_SQR_RANGE;
    return step;
}

bool BallPath::HasReachedWaypoint(Vec3 ball) const {
    // Both sides are squared. After a step of 0.3 the limit is 0.09, so a ball 0.2 away (0.04) has
    // arrived. A swinging ball may arrive at either point.
    return (swing && SqrDistance(ball, actualPos) < ballVelocity) ||
           SqrDistance(ball, waypointPositions[waypointsPointer].position) < ballVelocity;
}

Vec3 BallPath::StepStraight(float seconds) {
    const auto& waypoint = waypointPositions[waypointsPointer];
    time += seconds * waypoint.speed;
    // The share of the leg still to go; the clamp holds the ball on the waypoint once time is up.
    // With half the time left, an ordinary leg is half covered, but the last one three quarters,
    // as 0.5 squared is 0.25.
    const float left = std::clamp(1 - time / waypoint.reachTime, 0.f, 1.f);
    // On the last leg the ball rolls to a stop.
    return glm::mix(waypoint.position, startingPos, IsOnLastLeg() ? left * left : left);
}

Vec3 BallPath::StepBallistic(float seconds) {
    const auto& waypoint = waypointPositions[waypointsPointer];
    // Speed scales the time step and not the launch, so a faster leg follows the same arc sooner.
    deltaTime = seconds * waypoint.speed;
    Projectile flight{initialBallPosition, projectileForce};
    flight.Step(deltaTime);
    initialBallPosition = flight.position;
    projectileForce = flight.velocity;
    if (swing) {
        swingTime += seconds;
        initialBallPosition.x =
            glm::mix(initialBallPosition.x, actualPos.x, std::min(swingTime / waypoint.reachTime, 1.f));
    }
    return initialBallPosition;
}

FlightPrediction BallPath::GetBallTargetPosition(Vec3 ball, Vec3 target, float sqrRange) const {
    std::vector<FlightLeg> legs;
    for (const auto& waypoint : waypointPositions)
        legs.push_back({waypoint.position, waypoint.reachTime, waypoint.speed});
    return PredictPassing({ball, initialProjectileForce}, legs, target, sqrRange);
}

std::vector<Vec3> BallPath::GetTrajectoryPoints() const {
    std::vector<Vec3> points;
    Vec3 from = beginPosition;
    for (const auto& waypoint : waypointTargets) {
        const auto leg =
            game::GetTrajectoryPoints(from, waypoint.position, waypoint.reachTime, waypoint.isStraightPath);
        points.insert(points.end(), leg.begin(), leg.end());
        from = waypoint.position;
    }
    return points;
}

}  // namespace game
