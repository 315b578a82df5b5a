// The timing bar shown after a shot. The marker stands to one side for early and the other for late; the
// zones are as wide as the windows that this batsman gets against this bowler.
#pragma once

#include <optional>

#include "engine/ui/widgets.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/core/timing_bar.h"
#include "game/records/fwd.h"

namespace game {

class ShotIndicator final : public Component, public TimingBar {
public:
    void SetVariableTimeFactorBasedOnBatsmanPower(float factor) override;
    /// Ignored while an earlier timing is still on show.
    void ShowIndicator(ActionTime actionTime) override { ShowIndicator(actionTime, ON_SHOW_TIME); }
    void ShowIndicator(ActionTime actionTime, float showTime);
    /// Opens the panel for `showTime` with the marker at the timing. The zones keep the factor last set.
    void SetPositionAndText(ActionTime actionTime, float showTime, float variableFactor);

    float MarkerPosition() const;

private:
    static constexpr float ON_SHOW_TIME = 3;

    void OnEnable() override;
    Routine Present(float showTime);

    Bound<Transition> bg{"panel"};
    Bound<Widget> place{"panel"};
    /// Where the layout stands the bar over the bottom of the screen, when nothing lies under it.
    std::optional<float> restingHeight;
    Bound<Node> variableTimer{"zones"};
    Bound<Node> ShotIndicatorImg{"marker"};
    Bound<Text> verdict{"verdict"};
    /// How wide the timing zones are drawn, against the width of a factor of 1.
    float variableFactor = 1;
    bool isTimingShown = false;
};

}  // namespace game
