/*
 * Shows a ball's speed on a panel that closes itself after three seconds.
 */
#include "game/bowling/ball_speed_label.h"

#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float ON_SHOW_TIME = 3;

}  // namespace

REGISTER_CONTROLLER(BallSpeedLabel);

void BallSpeedLabel::Show(float kmph) {
    speed->Set(fmt::format("BALL SPEED: {:.2f} kmph", kmph));
    // A countdown left from an earlier ball would close the panel too soon.
    StopAllRoutines();
    StartRoutine(Present());
}

Routine BallSpeedLabel::Present() {
    panel->SetOpen(true);
    co_await Seconds(ON_SHOW_TIME);
    panel->SetOpen(false);
}

}  // namespace game
