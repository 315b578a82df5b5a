// Batting with sticks: a game controller's right stick aims and plays the shot, its left stick shuffles the
// striker, and its loft button works the loft switch. The on-screen stick plays through the same gate of one
// shot a ball.
#pragma once

#include <array>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/match/play/batting/stick_input.h"
#include "game/records/fwd.h"

namespace game {

class BattingController;

class JoystickController final : public Component {
public:
    enum class AxisType {
        LEFT_JOYSTICK_HORIZONTAL,
        LEFT_JOYSTICK_VERTICAL,
        RIGHT_JOYSTICK_HORIZONTAL,
        RIGHT_JOYSTICK_VERTICAL,
        BUTTON_HORIZONTAL,
        BUTTON_VERTICAL,
    };
    enum class ButtonType { A_BUTTON, B_BUTTON, L1_BUTTON, L2_BUTTON, R1_BUTTON, R2_BUTTON };

    /// The engine's input behind each, by value. A pad here has two sticks and no triggers: the
    /// direction-pad axes and the two triggers are always at rest.
    static constexpr std::array<std::optional<Axis>, 6> JoystickAxisValues = {
        Axis::LeftX, Axis::LeftY, Axis::RightX, Axis::RightY, std::nullopt, std::nullopt,
    };
    static constexpr std::array<std::optional<Key>, 6> JoystickButtonValues = {
        Key::PadA, Key::PadB, Key::PadLeftShoulder, std::nullopt, Key::PadRightShoulder, std::nullopt,
    };

    explicit JoystickController(Ref<BattingController> batting) : battingController(batting) {}

    /// Before each ball.
    void Reset();
    /// The stick and button assignments the controller starts with.
    void ConfigureButtons();
    static float GetInputFromAxis(AxisType axisType);
    static bool GetInputFromButton(ButtonType buttonType);

    /// A press that comes too soon does not use up the ball's shot.
    void ShotButtonPressed(float shotAngle);
    void MoveButtonPressed();
    void MoveButtonMoved();
    void MoveButtonReleased();
    void LoftButtonPressed();
    void LoftButtonReleased();

    /// Seen from behind the batsman, the right of the screen is -x.
    static Vec2 OnTheGround(Vec2 stick);

private:
    void OnStart() override;
    void OnUpdate() override;
    void CheckShot();
    void CheckMovement();
    void CheckLoft();

    Ref<BattingController> battingController;
    SteadyStick shotStick;
    bool shotAngleSeleted = false;
    float currentShotAngle = 0;
    /// How far the aim turned since the frame before.
    float currentShotAngleDiff = 0;
    bool loftButtonPressed = false;
    float shotDirectionVertical = 0;
    float shotDirectionHorizontal = 0;
    float moveDirection = 0;
    bool moving = false;

    ButtonType loftButton = ButtonType::R2_BUTTON;
    AxisType shotDirectionVerticalButton = AxisType::RIGHT_JOYSTICK_VERTICAL;
    AxisType shotDirectionHorizontalButton = AxisType::RIGHT_JOYSTICK_HORIZONTAL;
    AxisType moveDirectionHorizontalButton = AxisType::LEFT_JOYSTICK_HORIZONTAL;
};

}  // namespace game
