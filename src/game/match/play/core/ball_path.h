// An authored flight of the ball: labelled waypoints, and the stepping of one flight along them.
// A path is a plain value; whoever owns it (a shot holder, a bowling style, a fielder) lends it to the ball.
#pragma once

#include "game/match/play/core/flight.h"
#include "game/match/play/core/match_types.h"

#include <vector>

namespace game {

/// The end of one leg. `speed` is a factor: the leg lasts reachTime / speed seconds, whatever its length.
struct BallWaypointTarget {
    Vec3 position{};
    float reachTime = 1;
    float speed = 1;
    bool isStraightPath = false;
    bool isInAir = false;
    /// Game time at which the ball of the current flight is due here.
    float ballArrivalTime = 0;

    float BallArrivalTimeRemaining() const;
    /// Due `fromNow` seconds from now.
    void SetBallArrivalTime(float fromNow);
};

class BallPath {
public:
    enum class BallpathType {
        Dot,
        Single,
        Double,
        Four,
        Sixer,
        Catch,
        Miss,
        Defense,
        Bowled,
        Bodyhit,
        LBW,
        FielderThrow,
        Triple
    };
    enum class BallpathDestination { Infield, Outfield, Slip, Boundary, Bowler, FielderDynamic };
    enum class Ballpathbehaviour {
        NA,
        Rolling,
        OnePitch,
        DoublePitch,
        Direct,
        Direct_Flat,
        Direct_Parabola,
        Direct_Tower,
        Direct_Longest
    };
    enum class PickupAnimType { NA, Rolling, Knee, Stomach, Chest, FakeDive, FixedStunt, DynamicStunt };

    static constexpr float GROUND_HEIGHT = 0.1f;

    BallPath() = default;
    explicit BallPath(std::vector<BallWaypointTarget> waypoints) : waypointTargets(std::move(waypoints)) {}

    /// Two ballistic legs: waypoint 0 is the bounce, waypoint 1 the line target in the air.
    static BallPath Delivery(float toPitchTime, float toTargetTime);
    /// One ballistic leg to a point in the air.
    static BallPath FielderThrow();

    BallpathType ballPathType = BallpathType::Dot;
    BallpathDestination ballPathDestination = BallpathDestination::Infield;
    Ballpathbehaviour ballBehaviour = Ballpathbehaviour::NA;
    PickupAnimType pickingType = PickupAnimType::NA;
    StuntType stunType = StuntType::NA;
    Vec3 backupPoint{};

    /// Set both before moving waypoint 0. The path clears `swing` itself once the ball has pitched.
    bool swing = false;
    float swingAmount = 0;

    // Editing. A running flight keeps the waypoints it started with.
    void SetBallBeginPos(Vec3 position) { beginPosition = position; }
    void SetWaypoint(int index, Vec3 position);
    /// Moves a running flight's end too: a fielder's stunt takes the ball where his hand will be.
    void SetLastWaypoint(Vec3 position) {
        waypointTargets.back().position = position;
        if (!waypointPositions.empty()) waypointPositions.back().position = position;
    }
    void SetConstantSpeed(float speed);
    /// Back to the first leg.
    void Reset();
    /// For authoring: lays every waypoint in the upright plane of the first heading, and the ground ones on
    /// the ground.
    void StraightenPath();
    static Vec3 GroundLocation(Vec3 point) { return WithY(point, GROUND_HEIGHT); }

    Vec3 BallOrigin() const { return beginPosition; }
    const std::vector<BallWaypointTarget>& GetWaypointTargets() const { return waypointTargets; }
    /// Counted from 1; null past the end.
    BallWaypointTarget* GetWayPoint(int order);
    BallWaypointTarget& GetLastWaypointTarget() { return waypointTargets.back(); }
    const BallWaypointTarget& GetNextWayPoint() const { return waypointTargets[waypointsPointer]; }
    Vec3 getWayPointTargetAtPosition(int index) const;
    Vec3 GetLastWaypointPosition() const;
    Vec3 GetBackupPointPos() const { return backupPoint; }
    float GetLastWayPointArrivalTime() const;

    /// Starts a flight from the begin point at game time `now`, and throws it.
    void Initialize(float now);
    /// Until a path is thrown it does not move the ball.
    void Throw() { doThrow = true; }

    struct Step {
        Vec3 position{};
        /// The ball has turned towards a ground waypoint. Waypoint 0 never counts, so a six has only one.
        bool bounces = false;
        bool atEnd = false;
    };
    /// Advances the flight by one fixed step from where the ball is.
    Step UpdateBall(Vec3 ball, float seconds);

    /// The squared length of the last step.
    float BallVelocity() const { return ballVelocity; }
    FlightPrediction GetBallTargetPosition(Vec3 ball, Vec3 target, float sqrRange) const;
    /// The whole authored route from the begin point, for drawing.
    std::vector<Vec3> GetTrajectoryPoints() const;

private:
    void SetNextWaypoint(Vec3 ball);
    bool HasReachedWaypoint(Vec3 ball) const;
    Vec3 StepStraight(float seconds);
    Vec3 StepBallistic(float seconds);
    bool IsOnLastLeg() const { return waypointsPointer + 1 == waypointPositions.size(); }

    Vec3 beginPosition{};
    std::vector<BallWaypointTarget> waypointTargets;
    /// Where a swinging delivery really pitches; waypoint 0 is only where it sets off towards.
    Vec3 actualPos{};

    std::vector<BallWaypointTarget> waypointPositions;
    size_t waypointsPointer = 0;
    /// The launch of the current ballistic leg, and where the ball is on it and how fast.
    Vec3 initialProjectileForce{};
    Vec3 initialBallPosition{};
    Vec3 projectileForce{};
    /// Where the current leg began.
    Vec3 startingPos{};
    /// The last ballistic step, scaled by the leg's speed.
    float deltaTime = 0;
    /// The current flight's length at the authored pace.
    float waypointsReachTime = 0;
    bool doThrow = false;
    float time = 0;
    float swingTime = 0;
    float ballVelocity = 1;
    Vec3 lastPosition{};
};

}  // namespace game
