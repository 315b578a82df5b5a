/*
 * Animates the pace bar with one routine at a time, as either kind of meter first stops the last
 * through ResetSlider. The manual meter swings until the touch pad is released, then reports the
 * pace once.
 */
#include "game/match/play/bowling/bowling_speed_indicator.h"

#include <stdexcept>

#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float DELAY = 0.25f;

}  // namespace

REGISTER_CONTROLLER(BowlingSpeedIndicator);

void BowlingSpeedIndicator::OnBind() {
    touchPad->released.Add(this, &BowlingSpeedIndicator::TouchReleased);
    const Length& zone = noBallZone->placement.size[1];
    // Ratio divides by noBallValue, so a share of 1 is refused. A share of 0.1 gives 0.9: a bar at
    // 0.45 then means a ratio of 0.5.
    if (zone.unit != Length::Unit::Fraction || zone.value < 0 || zone.value >= 1) {
        throw std::invalid_argument(
            "the no-ball zone of the speed meter must be a share of the bar below 100%");
    }
    noBallValue = 1 - zone.value;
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
    // The automatic meter has no callback, so a release does not cut it short.
    if (!meter.IsRunning() || !callback) return;
    meter.Stop();
    touchPad->SetActive(false);
    // The member is emptied before the call, so the callback may itself start a new meter.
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
