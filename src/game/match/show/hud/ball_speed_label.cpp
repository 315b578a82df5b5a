/*
 * Shows a ball's speed on a panel that closes by itself, opening it at once through Show or after
 * a delay through ShowAndHide.
 */
#include "game/match/show/hud/ball_speed_label.h"

#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float ON_SHOW_TIME = 3;
constexpr float LATE_SHOW_DELAY = 0.5f;
constexpr float LATE_SHOW_TIME = 2.5f;

std::string SpeedText(float kmph) {
    return fmt::format("BALL SPEED: {:.2f} kmph", kmph);
}

}  // namespace

REGISTER_CONTROLLER(BallSpeedLabel);

void BallSpeedLabel::Show(float kmph) {
    speed->Set(SpeedText(kmph));
    // Ends an earlier showing, whose pending close would otherwise shut the panel on the new
    // speed.
    StopAllRoutines();
    StartRoutine(Present());
}

void BallSpeedLabel::ShowAndHide(float kmph) {
    StopAllRoutines();
    StartRoutine(PresentLater(SpeedText(kmph)));
}

// The text is taken by value because the routine outlasts the caller's string.
Routine BallSpeedLabel::PresentLater(std::string text) {
    co_await Seconds(LATE_SHOW_DELAY);
    speed->Set(text);
    panel->SetOpen(true);
    co_await Seconds(LATE_SHOW_TIME);
    panel->SetOpen(false);
}

Routine BallSpeedLabel::Present() {
    panel->SetOpen(true);
    co_await Seconds(ON_SHOW_TIME);
    panel->SetOpen(false);
}

}  // namespace game
