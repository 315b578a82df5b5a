/*
 * Both tools work on whatever Camera::Main() returns and do nothing when it returns none. Cam asks
 * afresh in each update, while Sliders asks once at start and keeps that camera for every later
 * Focus call.
 */
#include "game/match/show/cameras/debug_cameras.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"

namespace game {

void Cam::OnUpdate() {
    const Ref<Camera> main = Camera::Main();
    if (!main) return;
    Node& lens = *main->node;
    // Control is tested first, so with both keys held the camera moves forward.
    if (Input::IsKeyHeld(Key::Control)) {
        lens.SetPosition(lens.Position() + AXIS_FORWARD * STEP);
    } else if (Input::IsKeyHeld(Key::Shift)) {
        lens.SetPosition(lens.Position() - AXIS_FORWARD * STEP);
    }
}

void Sliders::OnStart() {
    fmDof = Camera::Main();
    if (fmDof) fmDof->depthOfField.enabled = true;
}

void Sliders::Focus(const Slider& slider) {
    if (fmDof) fmDof->depthOfField.focus = slider.Value();
}

}  // namespace game
