// The speed gun, as the bowling side asks for it: it shows the pace of the ball as it leaves the hand.
#pragma once

namespace game {

class SpeedGun {
public:
    virtual void Show(float kmph) = 0;
    /// Slides in, and out again by itself.
    virtual void ShowAndHide(float kmph) = 0;

protected:
    ~SpeedGun() = default;
};

}  // namespace game
