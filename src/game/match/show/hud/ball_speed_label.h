// The speed gun: it slides in as the ball leaves the hand, and out again by itself.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/bowling/speed_gun.h"
#include "game/records/fwd.h"

namespace game {

class BallSpeedLabel final : public Component, public SpeedGun {
public:
    void Show(float kmph) override;
    /// Shows the speed half a second from now, for two and a half seconds.
    void ShowAndHide(float kmph) override;

private:
    void OnEnable() override { panel->SetOpen(false); }
    Routine Present();
    Routine PresentLater(std::string text);

    Bound<Transition> panel{"panel"};
    Bound<Text> speed{"speed"};
};

}  // namespace game
