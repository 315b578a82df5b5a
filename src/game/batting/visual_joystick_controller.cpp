#include "game/batting/visual_joystick_controller.h"

#include "engine/ui/layout.h"
#include "game/batting/joystick_controller.h"

namespace game {

REGISTER_CONTROLLER(VisualJoystickController);

/// Timing alone decides whether a shot from a stick is lofted, so both buttons do the same.
void VisualJoystickController::OnBind() {
    swipeController.touchPad = touchPad;
    loft->pressed.Add(this, &VisualJoystickController::PlayShot);
    stroke->pressed.Add(this, &VisualJoystickController::PlayShot);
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

void VisualJoystickController::PlayShot() {
    joystickController->ShotButtonPressed(shotAngle);
}

}  // namespace game
