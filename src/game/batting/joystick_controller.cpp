/*
 * Polls both sticks each frame and turns them into calls on the batting controller. One accepted
 * shot closes the gate for stick and on-screen button alike until Reset opens it.
 */
#include "game/batting/joystick_controller.h"

#include "engine/input/input.h"
#include "game/batting/batting_controller.h"
#include "game/batting/swipe_controller.h"

namespace game {
namespace {

constexpr float MOVEMENT_DEAD_ZONE = 0.1f;

}  // namespace

// The moving flag is left alone, so a stick held over from the ball before does not send a second
// Begin.
void JoystickController::Reset() {
    shotAngleSeleted = false;
    shotStick.Reset();
}

void JoystickController::OnUpdate() {
    CheckShot();
    CheckMovement();
}

void JoystickController::ShotButtonPressed(float shotAngle) {
    if (!shotAngleSeleted) shotAngleSeleted = battingController->PlayShot(shotAngle);
}

void JoystickController::CheckShot() {
    const auto angle =
        StickAngle(OnTheGround({Input::AxisValue(Axis::RightX), Input::AxisValue(Axis::RightY)}));
    if (angle && shotStick.Read(*angle)) ShotButtonPressed(*angle);
}

void JoystickController::CheckMovement() {
    const float sideways = OnTheGround({Input::AxisValue(Axis::LeftX), 0}).x;
    const bool wasMoving = std::exchange(moving, std::abs(sideways) > MOVEMENT_DEAD_ZONE);
    // Begin and End go out on the frame that crosses the dead zone; the direction is repeated each
    // frame in between, starting on the same frame as Begin.
    if (moving != wasMoving) battingController->MoveStriker(moving ? SwipeTouch::Begin : SwipeTouch::End);
    if (moving) battingController->MoveStriker(sideways < 0 ? SwipeTouch::Left : SwipeTouch::Right);
}

Vec2 JoystickController::OnTheGround(Vec2 stick) {
    return {SwipeController::ReverseAngle ? -stick.x : stick.x, stick.y};
}

}  // namespace game
