/*
 * Owns two follow cameras and passes each request to the one in use. `Enable` picks that camera
 * from the batting view setting, and tracking, aiming, boundary and stump calls then go through
 * `InUse` to the same one. `Enable` should therefore come before them in a shot.
 */
#include "game/match/presentation/cameras/fielder_camera_controller.h"

#include "game/match/presentation/cameras/bowler_camera.h"
#include "game/match/presentation/cameras/follow_cameras.h"

namespace game {
namespace {

// The node is switched off before the follower is added, so a new camera stays dark until `Enable`
// picks it.
template <class Kind>
Ref<FollowCamera> AddFollower(Node& parent, std::string name) {
    const Ref<Node> node = parent.AddChild(std::move(name));
    node->SetActive(false);
    return node->Add<Kind>(AddGroundCamera(*node));
}

}  // namespace

Ref<FielderCameraController> FielderCameraController::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("FielderCamera");
    const Ref<FielderCameraController> selector = node->Add<FielderCameraController>();
    selector->cricBroadcastCamera = AddFollower<CricBroadcastCamera>(*node, "CricBroadcastCamera");
    selector->proChaseCamera = AddFollower<ProChaseCamera>(*node, "ProChaseCamera");
    return selector;
}

FollowCamera& FielderCameraController::InUse() const {
    return cameraType == CameraType::ProChaseCamera ? *proChaseCamera : *cricBroadcastCamera;
}

void FielderCameraController::Enable(bool enable) {
    SetActive(enable);
    // The kind is set before `InUse` is called, since `InUse` reads it.
    cameraType = IsBattingInProView(scene) ? CameraType::ProChaseCamera : CameraType::CricBroadcastCamera;
    InUse().Enable(enable);
}

void FielderCameraController::TrackBall(Ref<Ball> ball) {
    InUse().TrackBall(ball);
}

void FielderCameraController::LookAt(Vec3 position, Vec3 target, float fov) {
    InUse().LookAt(position, target, fov);
}

void FielderCameraController::BallReachedBoundary() {
    InUse().BallReachedBoundary();
}

void FielderCameraController::BallHitStump(Vec3) {
    InUse().BallHitStump();
}

}  // namespace game
