// An on-screen stick: a knob that follows the pointer inside a ring and springs back when it is let go.
// Unless the stick is fixed, a finger that slides past the rim drags the whole ring along, within the screen.
#pragma once

#include <array>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class SingleJoystick final : public Component {
public:
    /// Up to length 1, with y up.
    Vec2 GetInputDirection() const { return inputVector; }

    bool joystickStaysInFixedPosition = false;

private:
    void OnBind() override;
    void OnStart() override;
    void OnEnable() override { Release(); }
    void OnUpdate() override;
    void Release();
    void Tilt(Vec2 direction);
    void FollowFinger(Vec2 delta);

    Bound<Button> pad{""};
    Bound<Widget> bgImage{""};
    Bound<Node> joystickKnobImage{"knob"};
    /// The knob travels at most the ring's size over this from its centre.
    int joystickHandleDistance = 4;
    Vec2 inputVector{0};
    /// Where the pointer is against the ring, before it is held to the rim.
    Vec2 unNormalizedInput{0};
    bool isHeld = false;
    Vec2 lastPointer{0};
    /// The ring's corners on screen as it first stood (bottom left, top left, top right, bottom right), and
    /// its bottom right corner then.
    std::array<Vec2, 4> fourCornersArray{};
    Vec2 bgImageStartPosition{0};
};

}  // namespace game
