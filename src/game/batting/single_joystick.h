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
    Bound<Widget> ring{""};
    Bound<Node> knob{"knob"};
    Vec2 inputVector{0};
    bool isHeld = false;
};

}  // namespace game
