#include "game/match/play/batting/swipe_controller.h"

#include "engine/input/input.h"
#include "game/match/play/batting/stick_input.h"

namespace game {

void SwipeController::UseTouchPad(bool use) {
    useTouchPad = use;
    if (touchPad) touchPad->SetActive(use);
}

void SwipeController::TouchTrack(Touch touch) {
    if (detectTouchTrack && callbackTouchTrack) callbackTouchTrack(touch);
}

void SwipeController::SwipeAngle(float angle) {
    if (detectSwipeAngle && callbackSwipeAngle) callbackSwipeAngle(angle);
}

void SwipeController::CheckInput() {
    if (useTouchPad && !touched && !tracking) return;
    const Vec2 position = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        tracking = true;
        firstPressPos2D = lastMousePosition = position;
        if (loftToggle && glm::distance(position, *loftToggle) < LOFT_TOGGLE_REACH) return;
        TouchTrack(Touch::Begin);
    }
    if (!tracking) return;

    const Vec2 step = (position - std::exchange(lastMousePosition, position)) * (ReverseAngle ? -1.f : 1.f);
    if (std::abs(step.x) > std::abs(step.y)) {
        TouchTrack(step.x > 0 ? Touch::Right : Touch::Left);
    } else if (step.y != 0) {
        TouchTrack(step.y > 0 ? Touch::Up : Touch::Down);
    }

    const Vec2 direction = position - firstPressPos2D;
    angleDirection = direction.x < 0 ? 1.f : direction.x > 0 ? -1.f : 0.f;
    swipeAngle = SwipeAngleOf(direction, ReverseAngle);

    if (Input::IsPointerHeld()) return;
    tracking = false;
    TouchTrack(Touch::End);
    SwipeAngle(swipeAngle);
}

}  // namespace game
