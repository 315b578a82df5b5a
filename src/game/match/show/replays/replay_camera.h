// The replay's own camera. It follows the ball from where it stands, opening its field of view as the ball
// comes closer, or holds a set view.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class ReplayCamera final : public Component {
public:
    static constexpr float MAX_DISTANCE = 200000.0f;

    /// Off, above the match's cameras.
    static Ref<ReplayCamera> Create(Ref<Node> parent, float minFOV, float maxFOV);
    explicit ReplayCamera(Ref<Camera> camera, float minFOV, float maxFOV)
        : camera(camera), minFOV(minFOV), maxFOV(maxFOV) {}

    void Enable(bool enable) { SetActive(enable); }
    Ref<Camera> GetCamera() const { return camera; }
    void Reset(Vec3 position);
    /// Every frame of a following shot.
    void FocusTarget(Vec3 target);
    void FocusTarget(Vec3 position, Vec3 lookAt, float fieldOfView);
    /// Turns at once, where it stands.
    void ChangePositionWithSameFocus(Vec3 target);

    float SqrDistance() const { return sqrDistance; }

private:
    static constexpr float TURN_RATE = 7;

    Ref<Camera> camera;
    float minFOV;
    float maxFOV;
    float sqrDistance = 0;
};

}  // namespace game
