// The weather of a match, and the target of a chase that rain has cut short.
// A match starts dry with no revised target, and then every test here is false.
#pragma once

#include <optional>

#include "game/match/core/match_types.h"

namespace game {

struct RainState {
    /// Stands in `rainProbability` once the target has been revised.
    static constexpr float TARGET_REVISED = -99;

    float rainOver = 0;
    float rainProbability = 0;
    bool isCloudy = false;
    bool isDrizzling = false;
    bool isRaining = false;
    int dlsNewTarget = 0;
    float dlsNewTotOvers = 0;

    bool IsTargetRevised() const { return rainProbability == TARGET_REVISED; }

    /// How the revised chase has ended, if it has.
    std::optional<MatchResult> RevisedChaseResult(int runs, int ballsComplete) const;
    int BallsLeft(int ballsComplete) const;
};

}  // namespace game
