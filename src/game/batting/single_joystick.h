// An on-screen stick: a knob that follows the pointer inside a ring and springs back when it is let go.
#pragma once

#include "engine/ui/widgets.h"
#include "game/fwd.h"

namespace game {

class SingleJoystick final : public Component {
public:
    /// Up to length 1, with y up.
    Vec2 GetInputDirection() const { return inputVector; }

private:
    void OnBind() override;
    void OnEnable() override { Release(); }
    void OnUpdate() override;
    void Release();
    void Tilt(Vec2 direction);

    Bound<Button> pad{""};
    Bound<Widget> bgImage{""};
    Bound<Node> joystickKnobImage{"knob"};
    /// The knob travels at most the ring's size over this from its centre.
    int joystickHandleDistance = 4;
    Vec2 inputVector{0};
    /// Where the pointer is against the ring, before it is held to the rim.
    Vec2 unNormalizedInput{0};
    bool isHeld = false;
};

}  // namespace game
