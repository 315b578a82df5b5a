/*
 * Polls the sticks and the loft button each frame and turns them into calls on the batting
 * controller. Shot, movement and loft are checked apart, each against its own flag from earlier
 * frames, so a press or a release is passed on once. The press and release methods can also be
 * called from outside, and such calls share the same shot and loft flags. Reset clears the shot
 * flag, without which no further shot is played.
 */
#include "game/match/play/controls/joystick_controller.h"

#include "game/match/play/batting/swipe_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"

namespace game {
namespace {

constexpr float MOVEMENT_DEAD_ZONE = 0.1f;

}  // namespace

void JoystickController::OnStart() {
    Reset();
    ConfigureButtons();
}

void JoystickController::ConfigureButtons() {
    loftButton = ButtonType::R2_BUTTON;
    shotDirectionVerticalButton = AxisType::RIGHT_JOYSTICK_VERTICAL;
    shotDirectionHorizontalButton = AxisType::RIGHT_JOYSTICK_HORIZONTAL;
    moveDirectionHorizontalButton = AxisType::LEFT_JOYSTICK_HORIZONTAL;
}

float JoystickController::GetInputFromAxis(AxisType axisType) {
    const std::optional<Axis> axis = JoystickAxisValues[static_cast<size_t>(axisType)];
    return axis ? Input::AxisValue(*axis) : 0;
}

bool JoystickController::GetInputFromButton(ButtonType buttonType) {
    const std::optional<Key> button = JoystickButtonValues[static_cast<size_t>(buttonType)];
    return button && Input::IsKeyHeld(*button);
}

void JoystickController::Reset() {
    shotAngleSeleted = false;
    shotStick.Reset();
    currentShotAngle = 0;
    loftButtonPressed = false;
}

void JoystickController::OnUpdate() {
    CheckShot();
    CheckMovement();
    CheckLoft();
}

void JoystickController::ShotButtonPressed(float shotAngle) {
    // The flag takes PlayShot's answer: a refused shot leaves it false for another try, an
    // accepted one shuts out later presses until Reset.
    if (!shotAngleSeleted) shotAngleSeleted = battingController->PlayShot(shotAngle);
}

void JoystickController::CheckShot() {
    if (shotAngleSeleted) return;
    shotDirectionHorizontal = GetInputFromAxis(shotDirectionHorizontalButton);
    shotDirectionVertical = GetInputFromAxis(shotDirectionVerticalButton);
    const auto angle = StickAngle(OnTheGround({shotDirectionHorizontal, shotDirectionVertical}));
    // Without an angle the aim and the steadiness reading stay as the last frame left them.
    if (!angle) return;
    currentShotAngle = *angle;
    const bool isSteady = shotStick.Read(currentShotAngle);
    currentShotAngleDiff = shotStick.LastDiff();
    if (isSteady) ShotButtonPressed(currentShotAngle);
}

void JoystickController::CheckMovement() {
    moveDirection = OnTheGround({GetInputFromAxis(moveDirectionHorizontalButton), 0}).x;
    // From rest, a tilt of 0.5 sends Begin and a side in the same frame, then a side each frame;
    // falling back to 0.05 sends End once.
    if (std::abs(moveDirection) > MOVEMENT_DEAD_ZONE) {
        if (!moving) MoveButtonPressed();
        moving = true;
        MoveButtonMoved();
    } else {
        if (moving) MoveButtonReleased();
        moving = false;
    }
}

void JoystickController::CheckLoft() {
    const bool held = GetInputFromButton(loftButton);
    if (held && !loftButtonPressed) LoftButtonPressed();
    if (!held && loftButtonPressed) LoftButtonReleased();
}

void JoystickController::MoveButtonPressed() {
    battingController->MoveStriker(SwipeTouch::Begin);
}

void JoystickController::MoveButtonMoved() {
    // Zero names no side, so nothing is sent for it.
    if (moveDirection != 0)
        battingController->MoveStriker(moveDirection < 0 ? SwipeTouch::Left : SwipeTouch::Right);
}

void JoystickController::MoveButtonReleased() {
    battingController->MoveStriker(SwipeTouch::End);
}

void JoystickController::LoftButtonPressed() {
    loftButtonPressed = true;
    battingController->LoftToggle(true);
}

void JoystickController::LoftButtonReleased() {
    loftButtonPressed = false;
    battingController->LoftToggle(false);
}

Vec2 JoystickController::OnTheGround(Vec2 stick) {
    // Mirrors the sideways part alone: with ReverseAngle set, (0.5, 1) becomes (-0.5, 1).
    return {SwipeController::ReverseAngle ? -stick.x : stick.x, stick.y};
}

}  // namespace game
