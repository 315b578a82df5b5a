/*
 * Polls the pointer once per CheckInput and reports a swipe through two callbacks. A press records
 * the start and whether a control took it; later calls report the main direction of each movement.
 * Letting go reports the end, then the angle from start to finish if the press was a real swipe. A
 * callback that is missing or switched off is passed over.
 */
#include "game/match/play/batting/swipe_controller.h"

#include "engine/input/input.h"
#include "engine/ui/pointer_router.h"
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

// The loft toggle is tested first, so its presses are caught with the touch pad in use as well.
bool SwipeController::IsAControlsPress(Vec2 position) const {
    if (loftToggle && glm::distance(position, *loftToggle) < LOFT_TOGGLE_REACH) return true;
    if (useTouchPad) return false;
    const Widget* hit = PointerRouter::HitTest(Canvas::FromPixel(position));
    return hit && hit->control;
}

// Both points are converted to canvas units, the scale in which the drag threshold is compared.
bool SwipeController::IsASwipe(Vec2 position) const {
    return glm::distance(Canvas::FromPixel(position), Canvas::FromPixel(firstPressPos2D)) >
           PointerRouter::DRAG_THRESHOLD;
}

void SwipeController::CheckInput() {
    // The tracking test lets a swipe that has begun run to its end even after the pad reports the
    // finger gone.
    if (useTouchPad && !touched && !tracking) return;
    const Vec2 position = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        tracking = true;
        firstPressPos2D = lastMousePosition = position;
        pressedAControl = IsAControlsPress(position);
        if (pressedAControl) return;
        TouchTrack(Touch::Begin);
    }
    if (!tracking) return;

    // The exchange stores the new position while handing back the old one, so each step covers one
    // call's movement.
    const Vec2 step = (position - std::exchange(lastMousePosition, position)) * (ReverseAngle ? -1.f : 1.f);
    // The larger axis wins and a tie goes to the vertical: a step of (3, -5) is Down, or Up when
    // reversed. No movement reports nothing.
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
    if (!pressedAControl && IsASwipe(position)) SwipeAngle(swipeAngle);
}

}  // namespace game
