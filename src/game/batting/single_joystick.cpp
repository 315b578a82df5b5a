#include "game/batting/single_joystick.h"

#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

/// The knob travels this share of the ring's size from its centre.
constexpr float KNOB_TRAVEL = 0.25f;

}  // namespace

REGISTER_CONTROLLER(SingleJoystick);

void SingleJoystick::OnBind() {
    pad->pressed.Add(this, [this] { isHeld = true; });
}

void SingleJoystick::OnUpdate() {
    if (!isHeld) return;
    if (!Input::IsPointerHeld()) return Release();
    const Rect area = ring->ScreenRect();
    const Vec2 offset = (Input::PointerPosition() - area.Center()) / (area.Size() * 0.5f);
    Tilt(offset / std::max(glm::length(offset), 1.f));
}

void SingleJoystick::Release() {
    isHeld = false;
    Tilt(Vec2(0));
}

void SingleJoystick::Tilt(Vec2 direction) {
    inputVector = direction;
    knob->SetLocalPosition(Vec3(direction * ring->Size() * KNOB_TRAVEL, 0));
}

}  // namespace game
