#include "game/match/show/hud/shot_indicator.h"

#include "base/random.h"
#include "engine/ui/layout.h"
#include "game/match/show/hud/score_panel.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

struct Reading {
    float markerX;
    std::string_view verdict;
};

/// By `ActionTime`.
constexpr Reading READINGS[] = {
    {57, "[color=red]TOO EARLY[/color]"},
    {38, "[color=orange]EARLY[/color]"},
    {17, "[color=gold]GOOD[/color]"},
    {0, "[color=green]PERFECT[/color]"},
    {-41, "[color=orange]LATE[/color]"},
    {-57, "[color=red]TOO LATE[/color]"},
    {0, ""},
};

/// So many good shots in ten are drawn on the early side of perfect, the rest here.
constexpr int GOOD_EARLY_IN_TEN = 6;
constexpr float GOOD_LATE_X = -20;

/// The layout draws the bar this many times the size of the readings.
constexpr float BAR_MAGNIFICATION = 4;
constexpr float ZONE_HEIGHT_SCALE = 0.85f;

/// From the start of a showing until the next timing may be shown.
constexpr float TIMING_SHOWN_TIME = 3.5f;

/// Between the bar and the score strip under it, in layout units.
constexpr float ABOVE_STRIP = 8;

}  // namespace

REGISTER_CONTROLLER(ShotIndicator);

void ShotIndicator::OnEnable() {
    isTimingShown = false;
    bg->SetOpen(false);
}

void ShotIndicator::SetVariableTimeFactorBasedOnBatsmanPower(float factor) {
    variableFactor = factor;
    variableTimer->SetLocalScale({factor, ZONE_HEIGHT_SCALE, 1});
}

float ShotIndicator::MarkerPosition() const {
    return ShotIndicatorImg->LocalPosition().x / BAR_MAGNIFICATION;
}

void ShotIndicator::ShowIndicator(ActionTime actionTime, float showTime) {
    if (std::exchange(isTimingShown, true)) return;
    SetPositionAndText(actionTime, showTime, variableFactor);
}

void ShotIndicator::SetPositionAndText(ActionTime actionTime, float showTime, float /*variableFactor*/) {
    const Reading& reading = READINGS[static_cast<int>(actionTime)];
    const bool isGoodButLate =
        actionTime == ActionTime::Good && !GameData::isGamePlay_FTUE && RandomInt(0, 10) >= GOOD_EARLY_IN_TEN;
    ShotIndicatorImg->SetLocalPosition(
        {(isGoodButLate ? GOOD_LATE_X : reading.markerX) * BAR_MAGNIFICATION, 0, 0});
    verdict->Set(std::string(reading.verdict));
    StopAllRoutines();
    StartRoutine(Present(showTime));
}

Routine ShotIndicator::Present(float showTime) {
    // The single-player formats keep their score strip along the bottom; the bar stands on it, not over it.
    if (!restingHeight) restingHeight = place->placement.inset[1].value;
    const Ref<ScorePanel> scorePanel = FindOfType<ScorePanel>();
    place->placement.inset[1].value =
        scorePanel && scorePanel->IsShown() ? scorePanel->Top() + ABOVE_STRIP : *restingHeight;
    bg->SetOpen(true);
    const float shown = std::min(showTime, TIMING_SHOWN_TIME);
    co_await Seconds(shown);
    bg->SetOpen(false);
    co_await Seconds(TIMING_SHOWN_TIME - shown);
    isTimingShown = false;
}

}  // namespace game
