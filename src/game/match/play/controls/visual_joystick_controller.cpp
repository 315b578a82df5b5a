/*
 * Feeds the on-screen stick and its two buttons into the joystick controller. Each frame refreshes
 * the aim, mirrored as a pad's stick is, and a button plays a shot at the aim last stored. The
 * joystick controller's flag then decides whether the ball still has a shot left.
 */
#include "game/match/play/controls/visual_joystick_controller.h"

#include "engine/ui/layout.h"
#include "game/match/play/controls/joystick_controller.h"

namespace game {

REGISTER_CONTROLLER(VisualJoystickController);

void VisualJoystickController::OnBind() {
    swipeController.touchPad = touchPad;
    loft->pressed.Add(this, &VisualJoystickController::LoftShot);
    stroke->pressed.Add(this, &VisualJoystickController::StrokeShot);
}

void VisualJoystickController::Enable(bool enable) {
    swipeController.DetectTouchTrack(true);
    swipeController.DetectSwipeAngle(!enable);
    swipeController.UseTouchPad(enable);
    controls->SetActive(enable);
}

void VisualJoystickController::OnUpdate() {
    shotAngle =
        StickAngle(JoystickController::OnTheGround(joystick->GetInputDirection())).value_or(shotAngle);
}

/// Timing alone decides whether a shot from a stick is lofted, so both buttons play the same shot.
Ref<Node> VisualJoystickController::ShownLoftButton() const {
    return loft->node->IsActive() ? loft->node : nullptr;
}

void VisualJoystickController::LoftShot() {
    // The switch goes on before the shot so that PlayShot runs with it on, and off straight after,
    // even when the shot is refused.
    joystickController->LoftButtonPressed();
    joystickController->ShotButtonPressed(shotAngle);
    joystickController->LoftButtonReleased();
}

void VisualJoystickController::StrokeShot() {
    joystickController->ShotButtonPressed(shotAngle);
}

}  // namespace game
