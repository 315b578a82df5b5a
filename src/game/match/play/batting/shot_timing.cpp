/*
 * Turns skill into timing windows, a distance into a grade, and the time left into a delay and
 * speed for the swing. BandFor supplies the windows that GradeTiming reads. The functions are
 * independent of each other's state, and each works from its arguments alone.
 */
#include "game/match/play/batting/shot_timing.h"

namespace game {
namespace {

// Harder bands squeeze the zones around 45: Perfect runs from 35 up to 50 here, but from 42 up to
// 45 in VHARD.
constexpr TimingBand EASY{{250, 80, 50, 35, 10}, 1.5f};
constexpr TimingBand MEDIUM{{250, 70, 45, 37, 10}, 1.25f};
constexpr TimingBand HARD{{250, 55, 45, 40, 10}, 1};
constexpr TimingBand VHARD{{250, 48, 45, 42, 10}, 0.8f};

constexpr float FASTEST_SWING = 5;

}  // namespace

// The thresholds must fall from medium to very hard for each band to be reachable. A share equal
// to one gets the harder band: 0.35 gives MEDIUM by default. NaN fails every comparison and so
// ends with no band, as does a negative share.
std::optional<TimingBand> BandFor(float batsmanShare, const TimingThresholds& thresholds) {
    if (batsmanShare > thresholds.medium_timing_factor) return EASY;
    if (batsmanShare > thresholds.hard_timing_factor) return MEDIUM;
    if (batsmanShare > thresholds.veryhard_timing_factor) return HARD;
    if (batsmanShare >= 0) return VHARD;
    return std::nullopt;
}

// Tests run from the farthest window down, so the windows must descend. On EASY, 60 is Good, 40 is
// Perfect and 9 is TooLate.
ActionTime GradeTiming(float distanceToPitch, const TimingWindows& windows) {
    if (distanceToPitch >= windows.TOO_EARLY_RANGE) return ActionTime::TooEarly;
    if (distanceToPitch >= windows.EARLY_RANGE) return ActionTime::Early;
    if (distanceToPitch >= windows.GOOD_RANGE) return ActionTime::Good;
    if (distanceToPitch >= windows.PERFECT_RANGE) return ActionTime::Perfect;
    if (distanceToPitch >= windows.LATE_RANGE) return ActionTime::Late;
    return ActionTime::TooLate;
}

ActionTime ShownAfterMiss(ActionTime actionTime) {
    switch (actionTime) {
        case ActionTime::Perfect: return ActionTime::Late;
        case ActionTime::Good: return ActionTime::Early;
        default: return actionTime;
    }
}

SwingStart FitSwing(float secondsToBall, float strikeFrameTime) {
    if (secondsToBall > strikeFrameTime) return {secondsToBall - strikeFrameTime, 1};
    // The ball has gone: there is nothing to hurry for.
    if (secondsToBall < 0) return {0, 1};
    // Checked before the division below, so zero seconds gives the top speed instead of dividing
    // by zero.
    if (secondsToBall * FASTEST_SWING <= strikeFrameTime) return {0, FASTEST_SWING};
    // With the strike 0.4 s into the swing and the ball 0.2 s away, the swing plays at speed 2.
    return {0, strikeFrameTime / secondsToBall};
}

}  // namespace game
