// The timing bar shown after a shot. The marker stands to one side for early and the other for late; the
// zones are as wide as the windows that this batsman gets against this bowler.
#pragma once

#include "engine/ui/widgets.h"
#include "game/fwd.h"
#include "game/match/match_types.h"

namespace game {

class ShotIndicator final : public Component {
public:
    void SetVariableTimeFactorBasedOnBatsmanPower(float factor);
    /// Ignored while an earlier timing is still on show.
    void ShowIndicator(ActionTime actionTime);

    bool IsTimingShown() const { return isTimingShown; }
    float MarkerPosition() const;

private:
    void OnEnable() override;
    Routine Present();

    Bound<Transition> bg{"panel"};
    Bound<Node> variableTimer{"zones"};
    Bound<Node> marker{"marker"};
    Bound<Text> verdict{"verdict"};
    bool isTimingShown = false;
};

}  // namespace game
