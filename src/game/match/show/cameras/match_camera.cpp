#include "game/match/show/cameras/match_camera.h"

#include "engine/render/camera.h"
#include "game/match/play/core/world.h"

namespace game {

Ref<Camera> AddGroundCamera(Node& node, int depth) {
    // The upper layers are stages of their own, for the figures shown among the screens.
    constexpr uint32_t GROUND_LAYERS = 0xFFFF;
    const Ref<Camera> camera = node.Add<Camera>();
    camera->depth = depth;
    camera->layerMask = GROUND_LAYERS;
    camera->nearClip = world::NEAR_CLIP;
    camera->farClip = world::FAR_CLIP;
    return camera;
}

void MatchCamera::LookAt(Vec3 position, Vec3 target, float fov) {
    camera->node->SetPosition(position);
    camera->node->LookAt(target);
    camera->fieldOfView = fov;
}

}  // namespace game
