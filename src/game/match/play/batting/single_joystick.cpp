/*
 * Turns a held pointer into a direction of at most length 1. A press on the pad starts the hold;
 * from then on OnUpdate polls the pointer, tilts the knob and may move the ring, until it sees the
 * pointer lifted and calls Release. Tilt sets the direction and the knob together, so the two
 * agree.
 */
#include "game/match/play/batting/single_joystick.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace game {
REGISTER_CONTROLLER(SingleJoystick);

void SingleJoystick::OnBind() {
    pad->pressed.Add(this, [this] {
        isHeld = true;
        lastPointer = Input::PointerPosition();
    });
}

void SingleJoystick::OnStart() {
    const Rect area = bgImage->ScreenRect();
    fourCornersArray = {area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)};
    bgImageStartPosition = fourCornersArray[3];
}

void SingleJoystick::OnUpdate() {
    if (!isHeld) return;
    // The release is polled rather than taken from the pad, so lifting the finger outside the ring
    // ends the hold too.
    if (!Input::IsPointerHeld()) return Release();
    const Rect area = bgImage->ScreenRect();
    const Vec2 pointer = Input::PointerPosition();
    unNormalizedInput = (pointer - area.Center()) / (area.Size() * 0.5f);
    // Dividing by at least 1 leaves a pointer inside the rim as it is and avoids a division by
    // zero at the centre. An input of 1.5 becomes 1.
    Tilt(unNormalizedInput / std::max(glm::length(unNormalizedInput), 1.f));
    // The raw input is longer than the tilt just when the pointer is past the rim.
    if (!joystickStaysInFixedPosition && glm::length(unNormalizedInput) > glm::length(inputVector))
        FollowFinger(pointer - lastPointer);
    lastPointer = pointer;
}

/// The ring goes with the finger by as far as it moved, and no part of it leaves the screen.
void SingleJoystick::FollowFinger(Vec2 delta) {
    const Rect area = bgImage->ScreenRect();
    const Vec2 size = area.Size();
    // The inner max keeps the upper limit from dropping below zero when the ring is larger than
    // the screen.
    const Vec2 corner =
        glm::clamp(area.min + delta, Vec2(0), glm::max(Application::screenSize - size, Vec2(0)));
    bgImage->MoveToPixel(corner + size * 0.5f);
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
