/*
 * Moves the main camera along the world's forward axis while Control or Shift is held. Control
 * wins if both are down, and the step is per update.
 */
#include "game/match/presentation/cameras/debug_cameras.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

void Cam::OnUpdate() {
    const Ref<Camera> main = Camera::Main();
    if (!main) return;
    Node& lens = *main->node;
    if (Input::IsKeyHeld(Key::Control)) {
        lens.SetPosition(lens.Position() + AXIS_FORWARD * STEP);
    } else if (Input::IsKeyHeld(Key::Shift)) {
        lens.SetPosition(lens.Position() - AXIS_FORWARD * STEP);
    }
}

}  // namespace game
