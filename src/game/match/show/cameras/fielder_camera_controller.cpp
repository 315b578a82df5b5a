/*
 * Builds five follow cameras under one node and passes requests to the one that cameraType names.
 * Enable settles cameraType before it switches that camera, so TrackBall, LookAt and the ball
 * events that come after reach the same one. The followers start on inactive nodes and must all
 * exist before InUse is called, since it dereferences them unchecked.
 */
#include "game/match/show/cameras/fielder_camera_controller.h"

#include "game/match/show/cameras/bowler_camera.h"
#include "game/match/show/cameras/follow_cameras.h"
#include "game/match/show/cameras/high_cameras.h"

namespace game {
namespace {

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
    const Ref<Node> spiderNode = node->AddChild("SpiderCamera");
    spiderNode->SetActive(false);
    const Ref<SpiderFielderCamera> spider =
        spiderNode->Add<SpiderFielderCamera>(AddGroundCamera(*spiderNode));
    spiderNode->SetPosition({0, SpiderFielderCamera::CAMERA_HEIGHT, -350});
    spider->Initialize();
    selector->spiderCamera = spider;
    selector->cameraRigSpiderCamera =
        AddFollower<CameraRigSpiderFielderCamera>(*node, "CameraRigSpiderCamera");

    // The ring's own lens never shows: it lies on a node that stays off.
    const Ref<Node> ring = node->AddChild("BroadCastCamera");
    ring->SetActive(false);
    const Ref<Node> lens = ring->AddChild("Lens");
    lens->SetActive(false);
    // The controller sits on the ring but its camera sits on the child node. Switching the ring on
    // therefore wakes the controller without lighting this lens.
    const Ref<BroadCastFielderCameraController> broadcast =
        ring->Add<BroadCastFielderCameraController>(AddGroundCamera(*lens));
    // This adds the ring's cameras as children of the node, so it has to run before the controller
    // is first enabled.
    broadcast->Initialize();
    selector->broadCastCamera = broadcast;
    return selector;
}

FollowCamera& FielderCameraController::InUse() const {
    switch (cameraType) {
        case CameraType::ProChaseCamera: return *proChaseCamera;
        case CameraType::SpiderCamera: return *spiderCamera;
        case CameraType::CameraRigSpiderCamera: return *cameraRigSpiderCamera;
        case CameraType::BroadCastCamera: return *broadCastCamera;
        // The broadcast follower is also the fallback: it is returned after the switch, so a value
        // outside the enumeration still yields a valid choice.
        case CameraType::CricBroadcastCamera: break;
    }
    return *cricBroadcastCamera;
}

void FielderCameraController::Enable(bool enable) {
    SetActive(enable);
    if (heldType) {
        // A held kind may differ from the one in use, which must go off before cameraType forgets
        // it. With the chase in use and the spider held, the chase gets Enable(false), then the
        // spider gets the requested state below.
        if (cameraType != *heldType) InUse().Enable(false);
        cameraType = *heldType;
    } else {
        cameraType = IsBattingInProView(scene) ? CameraType::ProChaseCamera : CameraType::CricBroadcastCamera;
    }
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

void FielderCameraController::BallHitStump(Vec3 hitPosition) {
    InUse().BallHitStump(hitPosition);
}

}  // namespace game
