// What the match's cameras have in common. Each is switched on and off as a whole, by the camera manager.
// They lie under every canvas; only the mascot's camera and the win screen go over them.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

constexpr int MATCH_CAMERA_DEPTH = -10;

/// A camera that sees the ground, out to the horizon.
Ref<Camera> AddGroundCamera(Node& node, int depth = MATCH_CAMERA_DEPTH);

class MatchCamera : public Component {
public:
    explicit MatchCamera(Ref<Camera> camera) : camera(camera) {}

    virtual void Enable(bool enable) { SetActive(enable); }
    virtual void LookAt(Vec3 position, Vec3 target, float fov);
    Ref<Camera> GetCamera() const { return camera; }

protected:
    Ref<Camera> camera;
};

}  // namespace game
