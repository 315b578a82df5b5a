// The meter that sets the pace of the player's delivery. It fills and empties until he lifts his finger; the
// top of it is a no-ball.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class BowlingSpeedIndicator final : public Component {
public:
    using CALLBACK = std::function<void(float ratio, bool noBall)>;

    /// Whole bars a second.
    float speed = 0.9f;

    void Show(bool show) { SetActive(show); }
    void ResetSlider();
    void StartManualMeter(CALLBACK onStopped);
    /// Fills by itself, for show, to where a computer bowler has set his pace.
    void SetAutoMeter(float stopValue);
    void StopMeter();
    float Ratio() const { return Clamp01(bar->fill / noBallValue); }
    float NoBallValue() const { return noBallValue; }

private:
    void OnBind() override;
    void TouchReleased() { StopMeter(); }
    Routine Swing();
    Routine FillTo(float value);
    Routine FillAfterDelay(float value);

    Bound<Button> touchPad{"meterPad"};
    Bound<Image> bar{"bar"};
    /// The red zone at the top of the bar, which the layout sizes as a share of it.
    Bound<Widget> noBallZone{"noBall"};
    /// Above it a delivery is a no-ball: where the layout's red zone begins.
    float noBallValue = 1;
    CALLBACK callback;
    RoutineHandle meter;
};

}  // namespace game
