/*
 * Poses the fielders' camera over one of two spots, and keeps the runners' view and the bat-kit
 * button in opposite states.
 */
#include "game/match/show/cameras/radar_cameras.h"

#include "engine/render/camera.h"
#include "game/match/show/core/kit_shop.h"

namespace game {

Ref<RadarFieldersCamera> RadarFieldersCamera::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("RadarFieldersCamera");
    node->SetActive(false);
    return node->Add<RadarFieldersCamera>(AddGroundCamera(*node));
}

void RadarFieldersCamera::SetBatsmanBroadcastCamProps() {
    camera->node->SetPose({NORMAL_X, NORMAL_Y, -NORMAL_Z}, {90, 0, 0});
}

void RadarFieldersCamera::SetBatsmanProCamProps() {
    // Both ground coordinates change sign against the broadcast pose, and the roll of 180 degrees
    // turns the picture to match.
    camera->node->SetPose({-NORMAL_X, NORMAL_Y, NORMAL_Z}, {90, 0, 180});
}

void RadarRunnerCamera::Enable(bool enable) {
    SetActive(enable);
    if (storeManager) storeManager->EnableBatKitButton(!enable);
}

void RadarRunnerCamera::SetAdButtonVisibility(bool visible) {
    if (KitsButton) KitsButton->SetActive(visible);
}

}  // namespace game
