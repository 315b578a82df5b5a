// The one ball of a match. It follows an authored path, or flies to a list of destinations by physics or by
// script. Between flights it is stopped or held: it then touches nothing, and may be parented to a hand and
// carried anywhere.
#pragma once

#include "base/random.h"
#include "engine/scene/component.h"
#include "game/match/play/core/flight.h"
#include "game/match/play/core/match_types.h"

namespace game {

class BallPath;

class Ball final : public Component {
public:
    enum class ThrowType { Fake, Real, FollowPath };

    /// `reachTime` is counted from the destination before.
    struct Destination {
        Vec3 position{0};
        float reachTime = 0;
    };
    /// A destination that follows a node, read when it becomes one.
    struct Target {
        Ref<Node> position;
        float reachTime = 0;
    };
    static Destination TargetToDestination(const Target& target);
    static std::vector<Destination> TargetsToDestinations(std::span<const Target> targets);

    /// The node layer of the ball, for triggers to answer to.
    static constexpr int LAYER = 8;
    /// The squared speed that draws a trail of one second.
    static constexpr float BALL_TOP_SPEED = 200000;

    /// A stopped ball with its model, shadow and trail.
    static Ref<Ball> Create(Ref<Node> parent);
    /// The leather of this match: red or white.
    TexturePtr GetCurrentBallTexture() const;

    /// A struck ball has come to rest at the end of its path.
    Event<> pathEnded;
    /// Whether the ring round the ball on the screen is wanted: off when the ball is reset, and as asked.
    Event<bool> indicatorWanted;
    /// The flames of a batsman on fire. Stopping the ball puts them out.
    Ref<Node> objTrailEffects1;
    Ref<Node> objTrailEffects2;

    Vec3 Position() const { return node->Position(); }
    float Height() const { return Position().y; }
    /// Where this frame shows it, between two fixed steps.
    Vec3 DrawnPosition() const { return ballObject->Position(); }
    /// Moves the ball without touching anything on the way.
    void SetPosition(Vec3 position);
    Vec3 OriginPosition() const;
    Vec3 NextTargetPosition() const;
    bool CanFielderChase() const;
    Vec3 Velocity() const;
    /// The speed is never asked of the body here.
    float VelocitySqrMagnitude() const { return 0; }
    /// Where the delivery heads past its pitch point; zero for a path of one leg.
    Vec3 GetTargetPointForSideDetection() const;
    PlayerType Thrower() const { return thrower; }
    float ThrowTime() const { return throwTime; }
    bool IsStopped() const { return stopped; }
    bool IsHolded() const { return holded; }

    /// Since the flight began; none at the rope is a six.
    int GroundPitchCount() const { return groundPitchCount; }
    void SetGroundPitchCount(int count) { groundPitchCount = count; }

    /// The path must outlive the flight. A struck ball stops by itself at the path's end; any other flies on.
    void FollowBallPath(BallPath& path, PlayerType thrower, Vec3 from, bool isStrikerHit);

    // Fill the destinations, `Reset`, then throw.
    void SetDestination(Vec3 position, float reachTime) { destinations = {{position, reachTime}}; }
    void SetDestination(const Destination& point) { destinations = {point}; }
    /// Takes the list as it is, without going back to its start.
    void SetDestination(std::vector<Destination> points) { destinations = std::move(points); }
    void AddDestination(Vec3 position, float reachTime) { destinations.push_back({position, reachTime}); }
    void RemoveAllDestinations();
    void Reset();
    void Throw(PlayerType thrower);
    void FakeThrow(PlayerType thrower);

    void Stop();
    void Hold();
    /// Something solid was in the way: from here physics carries the ball.
    void BallHitObstacle();
    void Damp(float factor);

    /// Shows or hides it, at its own size.
    void Enable(bool enable);
    void ResetColliderSize();
    /// Easier to take: a hand reaches it from a little further.
    void IncreaseColliderSize();
    void EnableTrail(bool enable);
    void EnableBallIndicator(bool enable);
    /// Out of play, without its trail or its ring, at the fingers of the hand that will bowl it.
    void PutInHand(Ref<Node> hand);
    void EnableCollider(bool enable);
    /// Shown during a flight; stopping the ball always hides it.
    void EnableShadow(bool enable);

    /// Where the flight passes `target`, and how long after the flight's start.
    FlightPrediction GetBallTargetPosition(Vec3 target, float sqrRange) const;
    /// None for a scripted throw.
    std::optional<LandingPrediction> PredictBallLandingPosition(float catchHeight) const;
    /// The path of its flight; null when it flies by physics, or is thrown by script.
    const BallPath* FollowedPath() const { return throwType == ThrowType::FollowPath ? ballPath : nullptr; }

    // The route drawn behind the ball, which ends on the plane of the end point, if there is one.
    void SetTraceRouteRenderer(Ref<LineRenderer> renderer) { traceRouteRenderer = renderer; }
    void SetTraceRouteEndPoint(Ref<Node> endPoint, std::function<void()> onReached);
    void EnableTraceRoute(bool enable);

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BeginFlight(ThrowType type, PlayerType by);
    void Launch();
    bool AdvanceDestination();
    void StepPath();
    void StepRealThrow();
    void StepFakeThrow();
    void ExtendRoute();
    void AddTracePoint();
    float GetTrailLength() const;

    Ref<Body> ballRigidbody;
    Ref<Node> ballObject;
    TexturePtr whiteBallTexture;
    TexturePtr redBallTexture;
    Ref<Node> shadow;
    Ref<TrailRenderer> trailRenderer;
    bool colliderWanted = true;
    bool enableTrailEffects = true;
    bool enableBallIndicator = false;
    bool shadowWanted = true;
    /// Its own source, so that how the ball looks never changes what happens to it.
    RandomSource spin;

    ThrowType throwType = ThrowType::Fake;
    PlayerType thrower = PlayerType::Bowler;
    float throwTime = 0;
    int groundPitchCount = 0;
    bool stopped = true;
    bool holded = false;
    Vec3 lastPosition{0};
    Vec3 lastStep{0};
    double lastStepTime = 0;

    BallPath* ballPath = nullptr;
    /// A path flight has begun: from here the path moves the ball.
    bool followBallPath = false;
    bool isStrikerHitBall = false;

    std::vector<Destination> destinations;
    size_t destinationPointer = 0;
    Vec3 destinationPosition{0};
    float destinationReachTime = 0;
    /// The start and the launch of the current leg of a thrown flight.
    Vec3 originPosition{0};
    Vec3 initialProjectileForce{0};
    /// The running velocity of a scripted flight, and its position. A real throw keeps its launch here.
    Vec3 projectileForce{0};
    Vec3 initialBallPosition{0};
    bool doFakeThrow = false;

    /// The launch and the start that the landing answer was worked out for.
    mutable Vec3 predictedLandingPointProjectile{0};
    mutable Vec3 predictedLandingPointOrigin{0};
    mutable Vec3 cacheLandingPoint{0};
    mutable Vec3 cacheCatchingPoint{0};

    bool traceRoute = false;
    Ref<LineRenderer> traceRouteRenderer;
    std::vector<Vec3> tracePoints;
    Vec3 lastTracePoint{0};
    Ref<Node> traceRouteEndPoint;
    std::function<void()> traceRouteEndPointCallback;
};

}  // namespace game
