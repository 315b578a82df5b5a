/*
 * Aims the replay's camera in one of two ways: following, where repeated calls turn it towards a
 * target and set the field of view by distance, or fixed, where position, aim and field of view
 * are set at once.
 */
#include "game/match/show/replays/replay_camera.h"

#include "engine/render/camera.h"
#include "game/match/show/cameras/match_camera.h"
#include "game/match/show/replays/replay_rules.h"

namespace game {

Ref<ReplayCamera> ReplayCamera::Create(Ref<Node> parent, float minFOV, float maxFOV) {
    const Ref<Node> node = parent->AddChild("ReplayCamera");
    const Ref<ReplayCamera> camera =
        node->Add<ReplayCamera>(AddGroundCamera(*node, MATCH_CAMERA_DEPTH + 1), minFOV, maxFOV);
    node->SetActive(false);
    return camera;
}

void ReplayCamera::Reset(Vec3 position) {
    node->SetPosition(position);
}

void ReplayCamera::FocusTarget(Vec3 target) {
    // The distance stays squared, so the cap of 200000 is reached about 447 units away.
    sqrDistance = std::clamp(::engine::SqrDistance(node->Position(), target), 0.f, MAX_DISTANCE);
    camera->fieldOfView = replay::ReplayFieldOfView(sqrDistance, minFOV, maxFOV);
    const Quat goal = LookRotation(target - node->Position());
    // Turns a share of the remaining angle: at a delta of 0.02 that is 0.14, so the camera trails
    // a fast target smoothly.
    node->SetRotation(Slerp(node->Rotation(), goal, Time::Delta() * TURN_RATE));
}

void ReplayCamera::FocusTarget(Vec3 position, Vec3 lookAt, float fieldOfView) {
    camera->fieldOfView = fieldOfView;
    node->SetPosition(position);
    node->LookAt(lookAt);
}

void ReplayCamera::ChangePositionWithSameFocus(Vec3 target) {
    node->LookAt(target);
}

}  // namespace game
