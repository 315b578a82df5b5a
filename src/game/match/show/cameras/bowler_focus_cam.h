// A close-up that keeps a bowler in the frame as he runs in, widening or narrowing with his distance.
// It belongs to practice, where there is no camera manager.
#pragma once

#include "engine/render/camera.h"
#include "game/match/show/cameras/match_camera.h"

namespace game {

class BowlerFocusCam final : public MatchCamera {
public:
    BowlerFocusCam(Ref<Camera> camera, Ref<Node> target) : MatchCamera(camera), target(target) {}

private:
    static constexpr float LEVEL_FOV = 17;
    static constexpr float UNITS_PER_DEGREE = 20;

    void OnUpdate() override {
        const Vec3 position = node->Position();
        LookAt(position, target->Position(),
               LEVEL_FOV + (target->Position().z - position.z) / UNITS_PER_DEGREE);
    }

    Ref<Node> target;
};

}  // namespace game
