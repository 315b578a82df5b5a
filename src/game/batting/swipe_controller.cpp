/*
 * Turns the pointer's state into events: Begin on the press, a direction for each frame that
 * moved, then End, and last the angle of the whole swipe.
 */
#include "game/batting/swipe_controller.h"

#include "engine/input/input.h"
#include "game/batting/stick_input.h"

namespace game {

void SwipeController::CheckInput() {
    const Vec2 position = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        tracking = true;
        firstPosition = lastPosition = position;
        onTouchTrack(Touch::Begin);
    }
    if (!tracking) return;

    // On the press frame both positions are equal, so the step is zero and no direction follows
    // Begin until the pointer moves.
    const Vec2 step = (position - std::exchange(lastPosition, position)) * (ReverseAngle ? -1.f : 1.f);
    if (std::abs(step.x) > std::abs(step.y)) {
        onTouchTrack(step.x > 0 ? Touch::Right : Touch::Left);
    } else if (step.y != 0) {
        onTouchTrack(step.y > 0 ? Touch::Up : Touch::Down);
    }

    if (Input::IsPointerHeld()) return;
    tracking = false;
    onTouchTrack(Touch::End);
    onSwipeAngle(SwipeAngleOf(position - firstPosition, ReverseAngle));
}

}  // namespace game
