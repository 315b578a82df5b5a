#include "game/match/play/bowling/bowling_speed_indicator.h"

#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float DELAY = 0.25f;

}  // namespace

REGISTER_CONTROLLER(BowlingSpeedIndicator);

void BowlingSpeedIndicator::OnBind() {
    touchPad->released.Add(this, &BowlingSpeedIndicator::TouchReleased);
}

void BowlingSpeedIndicator::ResetSlider() {
    meter.Stop();
    callback = nullptr;
    bar->fill = 0;
}

void BowlingSpeedIndicator::StartManualMeter(CALLBACK onStopped) {
    ResetSlider();
    callback = std::move(onStopped);
    touchPad->SetActive(true);
    meter = StartRoutine(Swing());
}

void BowlingSpeedIndicator::SetAutoMeter(float stopValue) {
    ResetSlider();
    meter = StartRoutine(FillAfterDelay(stopValue));
}

void BowlingSpeedIndicator::StopMeter() {
    if (!meter.IsRunning() || !callback) return;
    meter.Stop();
    touchPad->SetActive(false);
    std::exchange(callback, nullptr)(Ratio(), bar->fill > noBallValue);
}

Routine BowlingSpeedIndicator::Swing() {
    while (true) {
        co_await FillTo(1);
        co_await FillTo(0);
    }
}

Routine BowlingSpeedIndicator::FillAfterDelay(float value) {
    co_await Seconds(DELAY);
    co_await FillTo(value);
}

Routine BowlingSpeedIndicator::FillTo(float value) {
    while (bar->fill != value) {
        co_await NextFrame();
        bar->fill = MoveTowards(bar->fill, value, speed * Time::Delta());
    }
}

}  // namespace game
