// The bar that grades a shot's timing once it is played, as the batting side and the strike ask for it.
#pragma once

#include "game/match/play/core/match_types.h"

namespace game {

class TimingBar {
public:
    virtual void ShowIndicator(ActionTime actionTime) = 0;
    /// A stronger batsman's perfect band is wider, and the bar is drawn to his scale.
    virtual void SetVariableTimeFactorBasedOnBatsmanPower(float factor) = 0;

protected:
    ~TimingBar() = default;
};

}  // namespace game
