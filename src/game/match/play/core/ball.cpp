/*
 * Moves the ball in fixed steps and draws its model between them. A flight opens with BeginFlight,
 * then OnFixedUpdate hands each step to the followed path, the physics body or the scripted
 * projectile until the ball is stopped. Thrown flights go leg by leg through the destinations:
 * reaching one moves the pointer on, and Launch works out a new velocity from there. OnLateUpdate
 * shifts the model alone, so the node keeps the position that the rest of the class reckons with.
 */
#include "game/match/play/core/ball.h"

#include "engine/host/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/world.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

// Squared, so a destination counts as reached within about 2.24 units.
constexpr float DESTINATION_SQR_RANGE = 5;
constexpr float LARGE_COLLIDER_RADIUS = 1;
constexpr float MIN_TRACE_POINT_SQR_DISTANCE = 1;
constexpr float CHASEABLE_SQR_STEP = 2;
constexpr float CHASEABLE_SQR_SPEED = 7500;

// A path's BallVelocity of 0.4 gives a trail of 0.1 seconds; from 1.2 upwards LONGEST_TRAIL caps
// it.
constexpr float TRAIL_PER_SQR_STEP = 0.25f;
constexpr float LONGEST_TRAIL = 0.3f;
constexpr float TRAIL_WIDTH = 0.6f;

/// A far ball is drawn larger than life, so that it never covers less of the screen's height than this.
constexpr float LEAST_SCREEN_SHARE = 0.017f;
constexpr float SHADOW_HEIGHT = 0.15f;
constexpr float SHADOW_SIZE = 1.8f;

// In a career the format does not tell the level of play, so the team type last selected decides
// the colour.
bool IsPlayedWithRedBall() {
    const int format = Preferences::GetInt(GameData::PREFS_MATCH_FORMAT);
    if (format != GameData::MY_CAREER_MATCH)
        return format == GameData::TEST || format == GameData::NET_PRACTICE;
    const std::string level = Preferences::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE);
    return level == "STREET" || level == "SCHOOL" || level == "STATE";
}

// The flame starts switched off, and the ball itself only ever puts it out: whoever wants it lit
// must activate the node.
Ref<Node> AddFlame(Node& ball, float width, float lifetime, Color color) {
    const Ref<Node> flame = ball.AddChild("flame");
    const auto trail = flame->Add<TrailRenderer>();
    trail->width = width;
    trail->lifetime = lifetime;
    trail->color = color;
    flame->SetActive(false);
    return flame;
}

// The view at distance d is 2 * d * tan(fov / 2) high. With a field of view of 60 degrees at
// distance 100 that is about 115, so the ball is drawn at least 1.96 across. The result never
// drops below 1, and is 1 without a camera.
float Magnification(Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return 1;
    const float viewHeight = 2 * glm::distance(camera->node->Position(), position) *
                             std::tan(glm::radians(camera->fieldOfView / 2));
    return std::max(1.0f, LEAST_SCREEN_SHARE * viewHeight / (2 * world::BALL_RADIUS));
}

}  // namespace

Ref<Ball> Ball::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("Ball");
    node->layer = LAYER;
    const Ref<Ball> ball = node->Add<Ball>();
    ball->ballRigidbody = node->Add<Body>(world::BALL_RADIUS);
    ball->ballRigidbody->hitsGround = true;
    ball->ballRigidbody->groundContact.Add(ball.Get(), [ball] { ++ball->groundPitchCount; });

    ball->ballObject = Instantiate("grounds/ball", node);
    ball->whiteBallTexture = Texture::Load("grounds/ball_white");
    ball->redBallTexture = Texture::Load("grounds/ball_red");
    ball->trailRenderer = ball->ballObject->Add<TrailRenderer>();
    ball->trailRenderer->color = Color::FromHex(0xFFF3B0).WithAlpha(0.8f);
    ball->objTrailEffects1 = AddFlame(*ball->ballObject, 4, 0.55f, Color::FromHex(0xFF5A14).WithAlpha(0.7f));
    ball->objTrailEffects2 = AddFlame(*ball->ballObject, 2, 0.35f, Color::FromHex(0xFFE04A));

    ball->shadow = parent->AddChild("BallShadow");
    ball->shadow->SetLocalRotation(Euler(90, 0, 0));
    ball->shadow->Add<SpriteRenderer>(Texture::Load("UI/Fx/shadow"), Vec2(SHADOW_SIZE));
    // Stop touches the body, the trail, the flames and the shadow, so it has to wait until all of
    // them exist.
    ball->Stop();
    return ball;
}

Ball::Destination Ball::TargetToDestination(const Target& target) {
    return {target.position->Position(), target.reachTime};
}

std::vector<Ball::Destination> Ball::TargetsToDestinations(std::span<const Target> targets) {
    std::vector<Destination> points;
    for (const Target& target : targets) points.push_back(TargetToDestination(target));
    return points;
}

TexturePtr Ball::GetCurrentBallTexture() const {
    return IsPlayedWithRedBall() ? redBallTexture : whiteBallTexture;
}

void Ball::OnStart() {
    for (Material* material : FindMaterials(*ballObject, "Ball")) material->texture = GetCurrentBallTexture();
}

void Ball::OnDisable() {
    if (shadow) shadow->SetActive(false);
}

// The shadow lies beside the ball rather than under it, so that it keeps flat on the grass: it goes with it.
void Ball::OnDestroy() {
    if (shadow) shadow->Destroy();
}

void Ball::SetPosition(Vec3 position) {
    // Moving lastPosition along and clearing lastStep keeps the jump from counting as motion,
    // which would draw the model beyond the new place.
    originPosition = lastPosition = position;
    lastStep = Vec3(0);
    ballRigidbody->Teleport(position);
}

Vec3 Ball::OriginPosition() const {
    return throwType == ThrowType::FollowPath ? ballPath->BallOrigin() : originPosition;
}

Vec3 Ball::NextTargetPosition() const {
    return throwType == ThrowType::FollowPath ? ballPath->GetNextWayPoint().position : destinationPosition;
}

// A real throw is judged by its squared speed: at 80 (6400) it can be chased, at 90 (8100) it
// cannot. A path is judged by its own BallVelocity against a different limit, and a scripted throw
// can be chased at any speed.
bool Ball::CanFielderChase() const {
    if (throwType == ThrowType::FollowPath) return ballPath->BallVelocity() < CHASEABLE_SQR_STEP;
    return throwType == ThrowType::Fake || SqrMagnitude(ballRigidbody->velocity) < CHASEABLE_SQR_SPEED;
}

Vec3 Ball::Velocity() const {
    return ballRigidbody->velocity;
}

Vec3 Ball::GetTargetPointForSideDetection() const {
    if (!ballPath || ballPath->GetWaypointTargets().size() < 2) return Vec3(0);
    return ballPath->GetWaypointTargets()[1].position;
}

void Ball::BeginFlight(ThrowType type, PlayerType by) {
    throwType = type;
    thrower = by;
    throwTime = Time::Now();
    stopped = holded = false;
    doFakeThrow = false;
    // Physics moves the body in a real throw alone; a path or a script sets the position itself.
    ballRigidbody->isKinematic = type != ThrowType::Real;
    ballRigidbody->SetEnabled(colliderWanted);
    // The ball may have been carried in a hand since its last flight. Without this the first step
    // would take the whole carry as motion.
    SetPosition(Position());
}

void Ball::FollowBallPath(BallPath& path, PlayerType by, Vec3 from, bool isStrikerHit) {
    BeginFlight(ThrowType::FollowPath, by);
    isStrikerHitBall = isStrikerHit;
    groundPitchCount = 0;
    followBallPath = true;
    ballPath = &path;
    // BeginFlight has just made the old place the origin, so the start of the path is set after
    // it.
    SetPosition(from);
    path.SetBallBeginPos(from);
    path.Initialize(Time::Now());
}

void Ball::RemoveAllDestinations() {
    destinations.clear();
    destinationPointer = 0;
}

// Launch aims at the copied destination, not at the list, so a newly filled list counts for
// nothing until this copies its first entry. With an empty list the former target and time stand.
void Ball::Reset() {
    destinationPointer = 0;
    if (destinations.empty()) return;
    destinationPosition = destinations.front().position;
    destinationReachTime = destinations.front().reachTime;
}

void Ball::Throw(PlayerType by) {
    BeginFlight(ThrowType::Real, by);
    // Stop turns the ring and the trail off but leaves the stored wishes alone, so a real throw
    // can bring both back from them.
    EnableBallIndicator(enableBallIndicator);
    EnableTrail(enableTrailEffects);
    Launch();
}

void Ball::FakeThrow(PlayerType by) {
    BeginFlight(ThrowType::Fake, by);
    Launch();
}

// Works out the velocity that takes the ball from where it is to the destination in its reach
// time. The initial value stays as it is for the predictions, while a scripted flight changes
// projectileForce at every step.
void Ball::Launch() {
    originPosition = Position();
    initialProjectileForce = projectileForce =
        GetThrowSpeed(Position(), destinationPosition, destinationReachTime);
    if (throwType == ThrowType::Real) {
        ballRigidbody->velocity = initialProjectileForce;
    } else {
        initialBallPosition = Position();
        doFakeThrow = true;
    }
}

// Leaves the destinations, the throw type and `holded` as they are; a held ball stays held until
// its next flight begins.
void Ball::Stop() {
    stopped = true;
    doFakeThrow = false;
    lastStep = Vec3(0);
    ballRigidbody->isKinematic = true;
    ballRigidbody->velocity = Vec3(0);
    ballRigidbody->SetEnabled(false);
    indicatorWanted(false);
    trailRenderer->Clear();
    trailRenderer->emitting = false;
    objTrailEffects1->SetActive(false);
    objTrailEffects2->SetActive(false);
    shadow->SetActive(false);
}

void Ball::Hold() {
    Stop();
    holded = true;
}

void Ball::BallHitObstacle() {
    // A scripted flight keeps its speed outside the body, so it is handed over before physics
    // takes the ball. Clearing doFakeThrow then keeps the script from moving it further.
    if (doFakeThrow) ballRigidbody->velocity = projectileForce;
    doFakeThrow = false;
    ballRigidbody->isKinematic = false;
}

void Ball::Damp(float factor) {
    ballRigidbody->velocity *= factor;
}

void Ball::Enable(bool enable) {
    ResetColliderSize();
    SetActive(enable);
}

void Ball::ResetColliderSize() {
    ballRigidbody->radius = world::BALL_RADIUS;
}

void Ball::IncreaseColliderSize() {
    ballRigidbody->radius = LARGE_COLLIDER_RADIUS;
}

// Stores the wish alone; OnLateUpdate applies it, together with whether the ball is in flight.
void Ball::EnableShadow(bool enable) {
    shadowWanted = enable;
}

void Ball::EnableTrail(bool enable) {
    enableTrailEffects = enable && GameData::ballTrailEnabled;
    trailRenderer->Clear();
    trailRenderer->emitting = enableTrailEffects;
    // This tests what was asked and not the stored result, so a request for a trail leaves the
    // flames alone even while GameData has trails turned off.
    if (enable) return;
    objTrailEffects1->SetActive(false);
    objTrailEffects2->SetActive(false);
}

void Ball::PutInHand(Ref<Node> hand) {
    Stop();
    RemoveAllDestinations();
    // Unlike Stop, these two calls overwrite the stored wishes, so the next throw has neither
    // trail nor ring unless they are asked for again.
    EnableTrail(false);
    EnableBallIndicator(false);
    node->SetParent(hand);
    node->SetLocalPosition(Vec3(0));
}

void Ball::EnableBallIndicator(bool enable) {
    enableBallIndicator = enable;
    indicatorWanted(enable);
}

// A stopped ball stays untouchable whatever is asked; the wish takes effect when the next flight
// begins.
void Ball::EnableCollider(bool enable) {
    colliderWanted = enable;
    ballRigidbody->SetEnabled(enable && !stopped);
}

void Ball::OnFixedUpdate() {
    if (stopped) return;
    trailRenderer->lifetime = std::min(GetTrailLength(), LONGEST_TRAIL);
    ballObject->SetLocalRotation(Euler(spin.Float(0, 360), spin.Float(0, 360), spin.Float(0, 360)));
    switch (throwType) {
        case ThrowType::FollowPath: StepPath(); break;
        case ThrowType::Real: StepRealThrow(); break;
        case ThrowType::Fake: StepFakeThrow(); break;
    }
    // The step may have ended the flight. Going on would fill lastStep again, and the model of a
    // resting ball would be drawn past its place.
    if (stopped) return;
    lastStep = Position() - std::exchange(lastPosition, Position());
    lastStepTime = Time::PreciseNow();
    if (traceRoute) ExtendRoute();
}

void Ball::StepPath() {
    if (!followBallPath) return;
    const BallPath::Step step = ballPath->UpdateBall(Position(), Time::FIXED_STEP);
    node->SetPosition(step.position);
    if (step.bounces) ++groundPitchCount;
    if (isStrikerHitBall && step.atEnd) {
        // Held before the event goes out, so that a listener may start a new flight at once
        // without having it stopped again here.
        Hold();
        pathEnded();
    }
}

// With three destinations and the pointer at 0, it moves to 1 and destination 0 becomes the
// origin. At pointer 2, or with an empty list, it returns false and changes nothing.
bool Ball::AdvanceDestination() {
    if (destinationPointer + 1 >= destinations.size()) return false;
    originPosition = destinations[destinationPointer].position;
    const Destination& next = destinations[++destinationPointer];
    destinationPosition = next.position;
    destinationReachTime = next.reachTime;
    return true;
}

void Ball::StepRealThrow() {
    // Copied first, because AdvanceDestination overwrites destinationPosition and the ball must be
    // set on the point it has just reached, where the next leg starts. The pointer moves only on
    // arrival; after the last destination physics simply carries the ball on.
    const Vec3 reached = destinationPosition;
    if (SqrDistance(Position(), reached) >= DESTINATION_SQR_RANGE || !AdvanceDestination()) return;
    node->SetPosition(reached);
    Launch();
}

void Ball::StepFakeThrow() {
    if (!doFakeThrow) return;
    if (SqrDistance(Position(), destinationPosition) >= DESTINATION_SQR_RANGE) {
        Projectile flight{initialBallPosition, projectileForce};
        flight.Step(Time::FIXED_STEP);
        initialBallPosition = flight.position;
        projectileForce = flight.velocity;
        node->SetPosition(initialBallPosition);
        // Replaces the capped value set earlier in this fixed step, so a fast scripted throw can
        // draw a trail longer than LONGEST_TRAIL: a squared speed of 100000 gives half a second.
        if (GameData::ballTrailEnabled)
            trailRenderer->lifetime = SqrMagnitude(projectileForce) / BALL_TOP_SPEED;
    } else if (AdvanceDestination()) {
        Launch();
    } else {
        // At the last destination the body takes over with the speed the script had reached, so
        // the ball flies on without a jolt.
        ballRigidbody->isKinematic = false;
        ballRigidbody->velocity = projectileForce;
        doFakeThrow = false;
    }
}

// The answer is a lifetime in seconds, before the cap. A path ball that did not move in its last
// step keeps its present trail instead of having it recalculated.
float Ball::GetTrailLength() const {
    if (throwType == ThrowType::FollowPath)
        return SqrMagnitude(lastStep) > 0 ? ballPath->BallVelocity() * TRAIL_PER_SQR_STEP
                                          : trailRenderer->lifetime;
    if (throwType == ThrowType::Fake) return 1;
    return SqrMagnitude(ballRigidbody->velocity) / BALL_TOP_SPEED;
}

/// Frames fall between fixed steps, so the model is carried on by the part of a step that has passed.
void Ball::OnLateUpdate() {
    // Half a step after the last fixed update the model is drawn half of lastStep ahead of the
    // node. The clamp stops it at one whole step when the next update is late.
    const float sinceStep = Clamp01(static_cast<float>(Time::PreciseNow() - lastStepTime) / Time::FIXED_STEP);
    Vec3 shown = Position() + lastStep * sinceStep;
    // A stopped ball more than 1 above the ground is taken to be in a hand, and keeps its true
    // size there.
    const bool inHand = stopped && shown.y > 1;
    const float magnification = inHand ? 1 : Magnification(shown);
    const bool underGround = shown.y < -1;
    // An enlarged ball is lifted to rest on the grass instead of sinking into it: at magnification
    // 3 its centre stays at least three radii up. A ball below -1 is left where it is.
    if (!underGround) shown.y = std::max(shown.y, world::BALL_RADIUS * magnification);

    ballObject->SetPosition(shown);
    ballObject->SetLocalScale(Vec3(magnification));
    trailRenderer->width = TRAIL_WIDTH * magnification;
    shadow->SetActive(shadowWanted && !stopped && !underGround);
    shadow->SetPosition(WithY(shown, SHADOW_HEIGHT));
    shadow->SetLocalScale(Vec3(magnification));
}

FlightPrediction Ball::GetBallTargetPosition(Vec3 target, float sqrRange) const {
    if (throwType == ThrowType::FollowPath)
        return ballPath->GetBallTargetPosition(Position(), target, sqrRange);
    std::vector<FlightLeg> legs;
    for (const Destination& point : destinations) legs.push_back({point.position, point.reachTime});
    return PredictPassing({originPosition, initialProjectileForce}, legs, target, sqrRange);
}

std::optional<LandingPrediction> Ball::PredictBallLandingPosition(float catchHeight) const {
    if (throwType == ThrowType::Fake) return std::nullopt;
    if (throwType == ThrowType::Real) {
        // One answer for each launch: the fielders ask again every frame.
        if (predictedLandingPointProjectile != initialProjectileForce ||
            predictedLandingPointOrigin != originPosition) {
            predictedLandingPointProjectile = initialProjectileForce;
            predictedLandingPointOrigin = originPosition;
            const LandingPrediction found =
                PredictLanding({originPosition, initialProjectileForce}, catchHeight);
            cacheLandingPoint = found.landingPoint;
            cacheCatchingPoint = found.catchingPoint;
        }
        return LandingPrediction{cacheLandingPoint, cacheCatchingPoint};
    }
    // A path's end serves as both landing and catching point, and catchHeight plays no part.
    return LandingPrediction{ballPath->GetLastWaypointPosition(), ballPath->GetLastWaypointPosition()};
}

void Ball::SetTraceRouteEndPoint(Ref<Node> endPoint, std::function<void()> onReached) {
    traceRouteEndPoint = endPoint;
    traceRouteEndPointCallback = std::move(onReached);
}

// Stays off without a renderer. Switching on drops the former route and starts again from the
// ball's place; switching off leaves the drawn points standing.
void Ball::EnableTraceRoute(bool enable) {
    traceRoute = enable && traceRouteRenderer;
    if (!traceRoute) return;
    tracePoints = {Position()};
    lastTracePoint = Position();
    traceRouteRenderer->points = tracePoints;
}

void Ball::AddTracePoint() {
    lastTracePoint = Position();
    tracePoints.push_back(lastTracePoint);
    traceRouteRenderer->points = tracePoints;
}

void Ball::ExtendRoute() {
    if (SqrDistance(Position(), lastTracePoint) <= MIN_TRACE_POINT_SQR_DISTANCE) return;
    // Positive while the ball is on the side the end point faces; without an end point the
    // constant 1 lets the route run on.
    const float inFront = traceRouteEndPoint ? glm::dot(traceRouteEndPoint->Forward(),
                                                        Position() - traceRouteEndPoint->Position())
                                             : 1;
    if (inFront > 0) return AddTracePoint();
    // Puts the ball back on the plane. Facing +z from z = 10, a ball at z = 9.4 has inFront -0.6
    // and is moved to z = 10, where the last point is added.
    node->SetPosition(Position() - traceRouteEndPoint->Forward() * inFront);
    AddTracePoint();
    Stop();
    // Cleared before the callback, so that a new route started there is not switched off again.
    traceRoute = false;
    if (traceRouteEndPointCallback) traceRouteEndPointCallback();
}

}  // namespace game
