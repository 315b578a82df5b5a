/*
 * Follows the ball from above in three ways: a spider camera that eases after it in fixed steps, a
 * rig held at a constant offset, and a ring of standing cameras that cuts from one to another. The
 * free functions supply the geometry, and the classes keep the state between calls. TrackBall
 * gives a camera its ball, and the update methods do nothing with the view until there is one. The
 * ring has to be initialized before it is enabled, since enabling picks its first camera.
 */
#include "game/match/show/cameras/high_cameras.h"

#include "engine/render/camera.h"
#include "game/match/play/core/ball.h"
#include "game/match/show/cameras/camera_manager.h"

namespace game {
namespace {

constexpr Vec3 SPIDER_REST{0, 80, -350};
constexpr Vec3 RIG_OFFSET{0, 60, -160};
constexpr float RIG_FOV = 35;
constexpr float STUMPS_HIT_FOV = 30;
// Between the rope and the stands, whose front rows would otherwise fill the bottom of a wide view.
constexpr float RING_RADIUS = 645;
constexpr float RING_HEIGHT = 90;
constexpr Vec3 PITCH_BOX_MIN{-25, 0, -130};
constexpr Vec3 PITCH_BOX_MAX{25, 60, 130};

/// Turns both the direction and the length of `from` towards `to`.
Vec3 SlerpPoint(Vec3 from, Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    if (fromLength < 1e-4f || toLength < 1e-4f) return Lerp(from, to, t);
    const Vec3 a = from / fromLength, b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // For almost equal directions the sine is near zero, so the starting direction is kept instead
    // of dividing by it.
    Vec3 direction = a;
    if (angle > 1e-4f)
        direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
    return direction * Lerp(fromLength, toLength, t);
}

Quat RotationLookingAt(Node& node, Vec3 target) {
    // The node is turned only to read the resulting rotation, then put back, so the caller can
    // ease towards it.
    const Quat kept = node.Rotation();
    node.LookAt(target);
    const Quat looking = node.Rotation();
    node.SetRotation(kept);
    return looking;
}

}  // namespace

Vec3 SpiderGoal(Vec3 ball, Vec3 offset) {
    const Vec3 goal = ball + offset;
    // Up to CAMERA_HEIGHT the ball's height is ignored and the camera stays level. Above it the
    // goal takes the ball's height plus the offset, and the easing in OnFixedUpdate softens the
    // change.
    return ball.y > SpiderFielderCamera::CAMERA_HEIGHT
               ? goal
               : Vec3(goal.x, SpiderFielderCamera::CAMERA_HEIGHT, goal.z);
}

float GroundAngle(Vec3 position) {
    const Vec3 ground(position.x, 0, position.z);
    if (glm::length(ground) < 1e-6f) return 0;
    const Vec3 direction = glm::normalize(ground);
    const auto unsignedAngle = [](Vec3 a, Vec3 b) {
        return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
    };
    const float angle = unsignedAngle(AXIS_FORWARD, direction);
    // The arccosine gives only 0 to 180 degrees, so the angle to the right-hand axis tells the
    // side. A ball 30 degrees to the left is 120 from the right, which makes 360 - 30 = 330.
    return unsignedAngle(AXIS_RIGHT, direction) > 90 ? 360 - angle : angle;
}

int SectorFor(float a) {
    // GroundAngle gives 0 for the centre, and also for a ball exactly forward; -1 tells
    // ActivateCamera to keep the present camera.
    if (a <= 0) return -1;
    // The sectors are uneven: 25 degrees wide at 0 and 180, 35 at 90 and 270, and 60 on the
    // diagonals. Upper limits belong to the lower sector, so 12.5 gives 0 and 13 gives 45.
    if (a <= 12.5f || a > 347.5f) return 0;
    if (a <= 72.5f) return 45;
    if (a <= 107.5f) return 90;
    if (a <= 167.5f) return 135;
    if (a <= 192.5f) return 180;
    if (a <= 252.5f) return 225;
    if (a <= 287.5f) return 270;
    return 315;
}

float SectorFieldOfView(float minFOV, float maxFOV, float sqrDistance) {
    const float clamped = std::clamp(sqrDistance, 0.0f, BroadCastFielderCamera::MAX_DISTANCE);
    // A near ball gets the wide end and a far one the narrow end. The scale runs on squared
    // distance: half of MAX_DISTANCE gives the middle of the range.
    return minFOV + (maxFOV - minFOV) * (1 - clamped / BroadCastFielderCamera::MAX_DISTANCE);
}

bool SectorHandsOver(float sqrDistance) {
    // Both sides are squared lengths, so the ratio acts on the square: a ratio of 0.25 would mean
    // half the distance.
    return sqrDistance < BroadCastFielderCamera::MAX_DISTANCE *
                             BroadCastFielderCamera::ALTERNATE_CAMERA_SWITCH_DISTANCE_RATIO;
}

bool IsOverThePitch(Vec3 p) {
    // The box has a ceiling as well as sides, so a ball more than 60 up counts as off the pitch
    // even straight above it.
    return glm::all(glm::greaterThanEqual(p, PITCH_BOX_MIN)) &&
           glm::all(glm::lessThanEqual(p, PITCH_BOX_MAX));
}

SpiderFielderCamera::SpiderFielderCamera(Ref<Camera> camera) : FollowCamera(camera, SPIDER_REST) {
    camera->fieldOfView = BALL_TRACK_FOV;
}

void SpiderFielderCamera::TrackBall(Ref<Ball> tracked) {
    ball = tracked;
    if (!ball) return;
    // A new ball ends the hold left by the last boundary, so the camera moves again.
    ballReachedBoundary = false;
    ballTrackFOV = BALL_TRACK_FOV;
    node->SetPosition(initPos);
    ballCameraDirection = trackCameraDirection * BALL_CAMERA_DISTANCE;
    ballCameraPosition = ball->Position() + ballCameraDirection;
    node->SetPosition({ballCameraPosition.x, CAMERA_HEIGHT, ballCameraPosition.z});
    node->LookAt(ball->Position());
    cameraAction = CameraAction::Tracking;
}

void SpiderFielderCamera::LookAt(Vec3 position, Vec3 target, float fov) {
    // Tracking has to stop, or the next fixed step would pull the camera away from the requested
    // view.
    cameraAction = CameraAction::None;
    MatchCamera::LookAt(position, target, fov);
}

void SpiderFielderCamera::BallReachedBoundary() {
    FollowCamera::BallReachedBoundary();
    ballReachedBoundary = true;
}

void SpiderFielderCamera::BallHitStump(Vec3 hitPosition) {
    // The goal is fixed at the moment of the hit and stops a fifth short: from 100 units away the
    // camera closes to 20.
    zoomPosition = Lerp(node->Position(), hitPosition, 0.8f);
    cameraAction = CameraAction::Zooming;
}

void SpiderFielderCamera::TurnTowardsBall(float factor) {
    node->SetRotation(
        Slerp(node->Rotation(), RotationLookingAt(*node, ball->Position()), std::min(factor, 1.0f)));
}

void SpiderFielderCamera::OnFixedUpdate() {
    const float t = Time::FIXED_STEP;
    if (cameraAction == CameraAction::Zooming) {
        node->SetPosition(Lerp(node->Position(), zoomPosition, std::min(t * ZOOM_SPEED, 1.0f)));
    }
    if (cameraAction != CameraAction::Tracking || !ball) return;
    float lookSpeed = PASSIVE_LOOK_BALL_SPEED * t;
    // Once the ball has reached the boundary the camera stays where it is and only turns, at the
    // passive speed.
    if (!ballReachedBoundary) {
        ballCameraPosition = ball->Position() + ballCameraDirection;
        node->SetPosition(SlerpPoint(node->Position(), SpiderGoal(ball->Position(), ballCameraDirection),
                                     FOLLOW_BALL_SPEED * t));
        lookSpeed = ACTIVE_LOOK_BALL_SPEED * t;
    }
    TurnTowardsBall(lookSpeed);
    const float goal = ball->IsHolded() ? BALL_HOLD_ZOOM_FOV : ballTrackFOV;
    camera->fieldOfView = Lerp(camera->fieldOfView, goal, std::min(2 * t, 1.0f));
}

CameraRigSpiderFielderCamera::CameraRigSpiderFielderCamera(Ref<Camera> camera)
    : FollowCamera(camera, SPIDER_REST) {
    camera->fieldOfView = RIG_FOV;
}

void CameraRigSpiderFielderCamera::Enable(bool enable) {
    SetActive(enable);
    ballReachedBoundary = false;
    // Enabling clears the boundary hold and resumes following if a ball was already given.
    following = ball != nullptr;
}

void CameraRigSpiderFielderCamera::TrackBall(Ref<Ball> tracked) {
    ball = tracked;
    // After a boundary, being given a ball again does not restart the movement; that waits for the
    // next Enable.
    if (!ballReachedBoundary) following = ball != nullptr;
}

void CameraRigSpiderFielderCamera::BallReachedBoundary() {
    FollowCamera::BallReachedBoundary();
    ballReachedBoundary = true;
    following = false;
}

void CameraRigSpiderFielderCamera::BallHitStump(Vec3 hitPosition) {
    CameraManager& cameras = *scene.cameraManager;
    cameras.EnableStumpsHitCamera(hitPosition, STUMPS_HIT_FOV);
}

void CameraRigSpiderFielderCamera::OnLateUpdate() {
    if (!ball) return;
    // With following off the rig keeps its last place and the line below still turns it to the
    // ball.
    if (following) node->SetPosition(ball->DrawnPosition() + RIG_OFFSET);
    node->LookAt(ball->DrawnPosition());
}

void BroadCastFielderCamera::Initialize() {
    initPosition = node->Position();
    initRotation = node->Rotation();
}

void BroadCastFielderCamera::OnLateUpdate() {
    if (!ball) return;
    const Vec3 position = ball->DrawnPosition();
    const float sqrDistance =
        std::clamp(glm::dot(initPosition - position, initPosition - position), 0.0f, MAX_DISTANCE);
    if (changeFOV) camera->fieldOfView = SectorFieldOfView(minFOV, maxFOV, sqrDistance);
    node->LookAt(position);
    // A ball too close to this lens is handed to its alternate, which Initialize sets to the
    // camera across the ring.
    if (SectorHandsOver(sqrDistance) && alternateCamera && controller)
        controller->SwitchCamera(alternateCamera);
}

BroadCastFielderCameraController::BroadCastFielderCameraController(Ref<Camera> camera)
    : FollowCamera(camera, SPIDER_REST) {}

void BroadCastFielderCameraController::Initialize() {
    for (int k = 0; k < SECTORS; ++k) {
        const int degrees = k * 45;
        const Ref<Node> place = node->AddChild("camera_" + std::to_string(degrees));
        place->SetActive(false);
        const float radians = glm::radians(static_cast<float>(degrees));
        // The angle runs from forward towards the right, as in GroundAngle: 90 degrees puts the
        // camera at x = 645, z = 0.
        place->SetPosition({RING_RADIUS * std::sin(radians), RING_HEIGHT, RING_RADIUS * std::cos(radians)});
        place->LookAt({0, 0, 0});
        ring[k] = place->Add<BroadCastFielderCamera>(AddGroundCamera(*place));
        ring[k]->controller = this;
        // The camera records its position here for measuring distance, so it must already stand in
        // its place.
        ring[k]->Initialize();
    }
    // This needs a second pass because each partner must exist first. With eight sectors, the
    // camera at 45 degrees is paired with the one at 225.
    for (int k = 0; k < SECTORS; ++k) ring[k]->alternateCamera = ring[(k + SECTORS / 2) % SECTORS];
    // The controller's own lens stays dark: one of the ring's is what shows.
    camera->SetActive(false);
}

void BroadCastFielderCameraController::Enable(bool enable) {
    SetActive(enable);
    if (!enable) {
        if (current) current->Enable(false);
        current = nullptr;
    } else if (!current) {
        SetCamera(ring[0]);
    }
    // This matches the first camera, so the first cut comes when the ball is found outside the
    // pitch box.
    ballOverThePitch = true;
}

void BroadCastFielderCameraController::SetCamera(Ref<BroadCastFielderCamera> newCamera) {
    // The old camera goes off before the new one comes on, and the new one is then given the
    // current ball.
    if (current) current->Enable(false);
    current = newCamera;
    current->Reset();
    current->Enable(true);
    current->TrackBall(ball);
}

void BroadCastFielderCameraController::ActivateCamera() {
    if (!ball) return;
    const int sector = SectorFor(GroundAngle(ball->Position()));
    if (sector >= 0) SetCamera(Sector(sector));
}

void BroadCastFielderCameraController::OnLateUpdate() {
    if (!ball) return;
    const bool over = IsOverThePitch(ball->Position());
    // Cuts happen only when the ball crosses the edge of the box. Between crossings, a camera
    // chosen by a handover is left in place.
    if (over == ballOverThePitch) return;
    ballOverThePitch = over;
    if (over) {
        SetCamera(ring[0]);
    } else {
        ActivateCamera();
    }
}

}  // namespace game
