/*
 * A press on the pad starts a hold, during which each update turns the pointer's offset from the
 * ring's centre into a tilt.
 */
#include "game/batting/single_joystick.h"

#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace game {
REGISTER_CONTROLLER(SingleJoystick);

void SingleJoystick::OnBind() {
    pad->pressed.Add(this, [this] { isHeld = true; });
}

void SingleJoystick::OnUpdate() {
    if (!isHeld) return;
    if (!Input::IsPointerHeld()) return Release();
    const Rect area = bgImage->ScreenRect();
    unNormalizedInput = (Input::PointerPosition() - area.Center()) / (area.Size() * 0.5f);
    // Dividing by at least 1 keeps small tilts as they are and pulls far ones back to the rim: (3,
    // 4) has length 5 and becomes (0.6, 0.8).
    Tilt(unNormalizedInput / std::max(glm::length(unNormalizedInput), 1.f));
}

void SingleJoystick::Release() {
    isHeld = false;
    unNormalizedInput = Vec2(0);
    Tilt(Vec2(0));
}

void SingleJoystick::Tilt(Vec2 direction) {
    inputVector = direction;
    joystickKnobImage->SetLocalPosition(Vec3(direction * bgImage->Size() / float(joystickHandleDistance), 0));
}

}  // namespace game
