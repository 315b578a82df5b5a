// The weather of a match, and the target of a chase that rain has cut short.
// A match starts dry with no revised target, and then every test here is false.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/match/play/core/comment.h"
#include "game/match/play/core/match_types.h"

namespace game {

struct RainState {
    /// Stands in `rainProbability` once the target has been revised.
    static constexpr float TARGET_REVISED = -99;

    float rainOver = 0;
    float rainProbability = 0;
    int rainToleranceOverCnt = 0;
    bool isCloudy = false;
    bool isDrizzling = false;
    bool isRaining = false;
    int dlsNewTarget = 0;
    float dlsNewTotOvers = 0;

    bool IsTargetRevised() const { return rainProbability == TARGET_REVISED; }

    /// How the revised chase has ended, if it has.
    std::optional<MatchResult> RevisedChaseResult(int runs, int ballsComplete) const;
    int BallsLeft(int ballsComplete) const;
    /// "D/L METHOD - INDIA NEEDS 96 RUNS IN 78 BALLS TO WIN THIS MATCH"
    std::string GetDLSUpdateText(const std::string& battingCountry, int runs, int ballsComplete) const;
};

/// What the weather does on one ball of the chase. The stadium's rain has an intensity from 0 to 1.
struct RainStep {
    /// Absent leaves the rain as it is.
    std::optional<float> rainIntensity;
    bool stopRain = false;
    bool rainLight = false;
    std::optional<Comment> comment;
};

/// The weather of the chase for ball `ballCount` (1 to 6) of the over, `oversComplete` overs in.
/// `drizzleLimit` is drawn from 10 to 19: the over count after which a light shower has blown over.
RainStep CheckRainWeather(RainState& rain, int oversComplete, int ballCount, int drizzleLimit);

/// The share of a side's resources (percent) left with so many overs to come and wickets down: rows are overs
/// left 0..50, columns wickets lost 0..10.
class RainDLSCalculator {
public:
    static constexpr int MAX_OVERS = 50;
    static constexpr int MAX_WICKETS_LOST = 10;
    RainDLSCalculator();
    /// 0 outside the table.
    float Resource(int oversLeft, int wicketsLost) const;

private:
    std::array<std::array<float, MAX_WICKETS_LOST + 1>, MAX_OVERS + 1> resources{};
};

/// The par score of a chase cut to `newTotOvers`, with the first innings' total and the chase so far; 0 when
/// the cut takes no resources away.
int GetNewDLSTarget(const RainDLSCalculator& table, int firstInningsRuns, int totalOvers, int ballsFaced,
                    int wicketsLost, float newTotOvers);
/// A 50-over chase is cut to six overs beyond those bowled, a 20-over one to three; any other keeps
/// `current`.
float DLSRevisedOvers(MatchOvers overClass, int oversComplete, float current);

}  // namespace game
