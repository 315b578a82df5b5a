/*
 * Shows one of several camera places through a single real camera, and can switch the match's own
 * cameras off meanwhile. Each late update the brain picks the active place of highest priority,
 * lets it settle its pose, then copies position, rotation and lens to its own camera. The hold
 * remembers what it switched off, so that Release brings back just that.
 */
#include "game/match/show/cameras/virtual_camera.h"

#include "engine/render/camera.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/fielder_camera_controller.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/core/match_show.h"

namespace game {

void VirtualCamera::Place(Vec3 position, Vec3 target, float fov) {
    // Both nodes are let go because Settle prefers them to the fixed position and point.
    follow = {};
    lookAt = {};
    node->SetPosition(position);
    lookAtPoint = target;
    fieldOfView = fov;
}

void VirtualCamera::Settle() {
    if (follow) node->SetPosition(follow->Position() + followOffset);
    const std::optional<Vec3> target = lookAt ? std::optional(lookAt->Position()) : lookAtPoint;
    // A target at the camera's own position gives no direction to look in, so the rotation stays.
    if (target && *target != node->Position())
        node->SetRotation(LookRotation(*target - node->Position(), up));
}

Ref<CameraBrain> CameraBrain::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("CameraBrain");
    const Ref<CameraBrain> brain = node->Add<CameraBrain>(AddGroundCamera(*node, MATCH_CAMERA_DEPTH + 1));
    node->SetActive(false);
    return brain;
}

Ref<VirtualCamera> CameraBrain::AddVirtualCamera(std::string name) {
    // Beside the brain, not under it, so that moving a place never moves the camera twice.
    const Ref<Node> place = node->Parent()->AddChild(std::move(name));
    place->SetActive(false);
    places.push_back(place->Add<VirtualCamera>());
    return places.back();
}

void CameraBrain::OnLateUpdate() {
    live = {};
    for (const Ref<VirtualCamera>& place : places) {
        // The comparison is strict, so of two places with equal priority the one added first wins.
        if (place && place->IsActive() && (!live || place->priority > live->priority)) live = place;
    }
    if (!live) return;
    live->Settle();
    node->SetPosition(live->node->Position());
    node->SetRotation(live->node->Rotation());
    camera->fieldOfView = live->fieldOfView;
}

void MatchCamerasHold::Take() {
    // A second Take must stop here: clearing the list again would lose the cameras already
    // switched off.
    if (std::exchange(held, true)) return;
    paused.clear();
    Keep();
}

void MatchCamerasHold::Keep() {
    if (!held) return;
    const MatchShow& scene = CurrentShow();
    for (const Ref<MatchCamera>& camera : scene.cameraManager->node->GetAllInChildren<MatchCamera>()) {
        // Cameras that were off already are not recorded, so Release does not switch them on.
        if (!camera->IsActive()) continue;
        paused.push_back(camera);
        camera->Enable(false);
    }
    // The follow camera is switched on its own.
    FielderCameraController& follow = scene.cameraManager->GetFielderCamera();
    if (follow.IsActive()) {
        follow.Enable(false);
        followPaused = true;
    }
}

void MatchCamerasHold::Release() {
    if (!std::exchange(held, false)) return;
    for (const Ref<Component>& camera : paused) {
        // The reference may have gone empty while the hold lasted.
        if (camera) dynamic_cast<MatchCamera&>(*camera).Enable(true);
    }
    paused.clear();
    if (std::exchange(followPaused, false)) CurrentShow().cameraManager->GetFielderCamera().Enable(true);
}

}  // namespace game
