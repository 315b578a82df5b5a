// The on-screen stick with its stroke and loft buttons, for players who choose it in the settings.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/batting/single_joystick.h"
#include "game/match/play/batting/swipe_controller.h"

namespace game {

class JoystickController;

class VisualJoystickController final : public Component {
public:
    Ref<JoystickController> joystickController;
    /// With the stick on, a swipe on the touch pad is followed but its angle plays no shot.
    SwipeController swipeController;

    void Enable(bool enable);
    /// Makes way for the run button, without forgetting whether the stick is in use.
    void Activate(bool isActivate) { SetActive(isActivate); }

    /// The loft button: a shot with the loft switch held for it.
    void LoftShot();
    void StrokeShot();
    /// Null while the stick and its buttons are off the screen.
    Ref<Node> ShownLoftButton() const;

private:
    void OnBind() override;
    void OnUpdate() override;

    Bound<Node> controls{"controls"};
    Bound<TouchPad> touchPad{"touchPad"};
    Bound<SingleJoystick> joystick{"stick"};
    Bound<Button> loft{"loft"};
    Bound<Button> stroke{"stroke"};
    /// A mouse cannot hold the stick and press a button, so the last aim stands after the stick is let go.
    float shotAngle = 0;
};

}  // namespace game
