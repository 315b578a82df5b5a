// How a tap is graded and how a swing is fitted to the ball. A tap is judged by how far the ball still has
// to fly to its pitch point, so the windows are distances, not times.
#pragma once

#include <optional>

#include "game/match/play/core/match_types.h"

namespace game {

/// The least distance before the bounce that earns each class. Until a band is chosen every tap is too late.
struct TimingWindows {
    float TOO_EARLY_RANGE = 17000;
    float EARLY_RANGE = 15000;
    float GOOD_RANGE = 13000;
    float PERFECT_RANGE = 10000;
    float LATE_RANGE = 1000;
};

/// The batsman's share of the two skills above which he gets the easy, the medium and the hard band.
struct TimingThresholds {
    float medium_timing_factor = 0.35f;
    float hard_timing_factor = 0.25f;
    float veryhard_timing_factor = 0.2f;
};

struct TimingBand {
    TimingWindows windows;
    /// How wide the timing bar draws its zones.
    float barScale;
};

/// No band for a share that is not a number, as when neither player has the skill in question.
std::optional<TimingBand> BandFor(float batsmanShare, const TimingThresholds& thresholds);

ActionTime GradeTiming(float distanceToPitch, const TimingWindows& windows);

/// A well timed swing that met nothing is not shown as well timed.
ActionTime ShownAfterMiss(ActionTime actionTime);

/// Wait, then play at the usual speed; or play at once, and faster.
struct SwingStart {
    float delay;
    float speed;
};

SwingStart FitSwing(float secondsToBall, float strikeFrameTime);

}  // namespace game
