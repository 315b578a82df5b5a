/*
 * Steps the weather of a chase ball by ball, works out a reduced target from a table of remaining
 * resources, and judges the chase against it. DLSRevisedOvers gives the shortened length, which
 * GetNewDLSTarget takes together with the table. The RainState methods then work from the
 * dlsNewTarget and dlsNewTotOvers stored in the state. CheckRainWeather changes the state it is
 * given and returns the effects for that ball, so its calls must follow the order of play.
 */
#include "game/match/play/scoring/revised_target.h"

#include "game/match/play/scoring/score.h"

namespace game {
namespace {

/// More than six sixes an over.
constexpr float HOPELESS_RUN_RATE = 37;

}  // namespace

int RainState::BallsLeft(int ballsComplete) const {
    // The overs are cut to a whole number before the multiplication: 20 overs with 42 balls bowled
    // leave 120 - 42 = 78. The result goes below 0 once more balls are bowled than the innings
    // has.
    return static_cast<int>(dlsNewTotOvers) * BALLS_PER_OVER - ballsComplete;
}

std::optional<MatchResult> RainState::RevisedChaseResult(int runs, int ballsComplete) const {
    if (dlsNewTarget <= 0) return std::nullopt;
    const int needed = dlsNewTarget - runs;
    const int ballsLeft = BallsLeft(ballsComplete);
    const int oversComplete = ballsComplete / BALLS_PER_OVER;
    if (needed <= 0 && ballsLeft >= 0) return MatchResult::RunsComplete;
    // One run short with no balls left is a tie. This has to stand before the last test, which
    // would otherwise report the same position as a defeat.
    if (needed == 1 && ballsLeft <= 0) return MatchResult::MatchTied;
    // The over in progress counts as a whole one still to come. With 20 overs and 18 complete the
    // limit is 37 * 2 = 74, so needing 75 ends the chase and needing 74 does not.
    const bool hopeless =
        static_cast<float>(needed) > HOPELESS_RUN_RATE * (dlsNewTotOvers - static_cast<float>(oversComplete));
    if (hopeless || (needed > 0 && ballsLeft <= 0)) return MatchResult::TotalOversComplete;
    return std::nullopt;
}

}  // namespace game

namespace game {
namespace {

struct KnownRow {
    int oversLeft;
    // Percentages indexed by wickets lost; the last column is 0 because a side with ten down has
    // nothing left.
    std::array<float, RainDLSCalculator::MAX_WICKETS_LOST + 1> left;
};

/// The published rows; those between are drawn straight from one to the next, column by column.
constexpr KnownRow KNOWN_ROWS[] = {
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, {3.6f, 3.6f, 3.6f, 3.6f, 3.6f, 3.5f, 3.5f, 3.4f, 3.2f, 2.5f, 0}},
    {3, {10.6f, 10.5f, 10.4f, 10.3f, 10.2f, 9.9f, 9.5f, 8.7f, 7.2f, 4.2f, 0}},
    {6, {20.3f, 20.1f, 19.8f, 19.4f, 18.8f, 17.8f, 16.4f, 13.9f, 10.1f, 4.6f, 0}},
    {10, {32.1f, 31.6f, 30.8f, 29.8f, 28.3f, 26.1f, 22.8f, 17.9f, 11.4f, 4.7f, 0}},
    {20, {56.6f, 54.8f, 52.4f, 49.1f, 44.6f, 38.6f, 30.8f, 21.2f, 11.9f, 4.7f, 0}},
    {30, {75.1f, 71.8f, 67.3f, 61.6f, 54.1f, 44.7f, 33.6f, 21.8f, 11.9f, 4.7f, 0}},
    {50, {100.0f, 93.4f, 85.1f, 74.9f, 62.7f, 49.0f, 34.9f, 22.0f, 11.9f, 4.7f, 0}},
};

constexpr int LAST_LIGHT_BALL = 4;
constexpr int DRIZZLE_REMARK_BALL = 3;
constexpr float HEAVY_RAIN = 0.5f;
constexpr float DRIZZLE = 0.08f;
constexpr float HEAVY_RAIN_FROM = 50;

/// A half goes to the even neighbour.
int RoundHalfEven(double value) {
    // Relies on the default rounding mode, in which 96.5 becomes 96 and 97.5 becomes 98.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

std::string RainState::GetDLSUpdateText(const std::string& battingCountry, int runs,
                                        int ballsComplete) const {
    // Neither number is held at 0, so the text makes sense only while the chase is still open. A
    // target of 150 with 54 scored reads as 96 runs.
    return fmt::format("D/L METHOD - {} NEEDS {} RUNS IN {} BALLS TO WIN THIS MATCH", battingCountry,
                       dlsNewTarget - runs, BallsLeft(ballsComplete));
}

// Each call from the over before the rain onwards raises the count by one, so a repeated call for
// the same ball moves the weather ahead. Once rainProbability is 0 or less, as with
// TARGET_REVISED, calls from the rain over on leave the weather flags to what they were, and no
// new intensity is set.
RainStep CheckRainWeather(RainState& rain, int oversComplete, int ballCount, int drizzleLimit) {
    const float over = static_cast<float>(oversComplete);
    if (over == rain.rainOver - 1) {
        rain.isRaining = rain.isDrizzling = false;
        rain.isCloudy = true;
        ++rain.rainToleranceOverCnt;
    } else if (over >= rain.rainOver) {
        const int counted = ++rain.rainToleranceOverCnt;
        if (rain.rainProbability >= HEAVY_RAIN_FROM) {
            rain.isCloudy = true;
            // The cloudy over normally brings the count to 1 or more beforehand, so rain starts at
            // once. Without that over, as when rainOver is 0, the first call brings only cloud.
            if (counted >= 2) rain.isRaining = true;
        } else if (rain.rainProbability > 0) {
            rain.isDrizzling = counted <= drizzleLimit;
        }
    }

    RainStep step;
    const bool lightBall = ballCount >= 1 && ballCount <= LAST_LIGHT_BALL;
    if (ballCount == DRIZZLE_REMARK_BALL && rain.rainProbability > 0 && (rain.isRaining || rain.isDrizzling))
        step.comment = Comment::RainStartingDrizzle;
    if (rain.isRaining) {
        step.rainLight = true;
        rain.isDrizzling = rain.isCloudy = false;
        // Rain builds up within the over: 0.10, 0.15, 0.20 and 0.25 on balls one to four, then
        // 0.5. On ball 0 the intensity is left unset, so the rain stays as it is.
        if (rain.rainProbability > 0 && ballCount > 0)
            step.rainIntensity = lightBall ? static_cast<float>(ballCount) / 20 + 0.05f : HEAVY_RAIN;
    } else if (rain.isDrizzling) {
        step.rainLight = true;
        if (lightBall && rain.rainProbability > 0) {
            // A shower fades instead: 0.08 on the first ball, 0.04 on the second, 0.02 on the
            // fourth, and it stops for the rest of the over.
            step.rainIntensity = DRIZZLE / static_cast<float>(ballCount);
        } else {
            rain.isCloudy = false;
            step.stopRain = true;
        }
    } else if (rain.isCloudy) {
        step.comment = Comment::RainWeatherChange;
        step.rainLight = true;
    }
    return step;
}

RainDLSCalculator::RainDLSCalculator() {
    // Fills the gaps between neighbouring known rows, which must ascend and run from 0 to
    // MAX_OVERS for every table row to be filled. Eight overs with no wicket down lie halfway
    // between 20.3 and 32.1, giving 26.2. An inner known row is written by both its neighbouring
    // spans, with the same values.
    for (size_t k = 0; k + 1 < std::size(KNOWN_ROWS); ++k) {
        const KnownRow& low = KNOWN_ROWS[k];
        const KnownRow& high = KNOWN_ROWS[k + 1];
        for (int overs = low.oversLeft; overs <= high.oversLeft; ++overs) {
            const float share = static_cast<float>(overs - low.oversLeft) /
                                static_cast<float>(high.oversLeft - low.oversLeft);
            for (int wickets = 0; wickets <= MAX_WICKETS_LOST; ++wickets) {
                const float value = low.left[wickets] + (high.left[wickets] - low.left[wickets]) * share;
                // Kept to one decimal, as the published rows are.
                resources[overs][wickets] = std::round(value * 10) / 10;
            }
        }
    }
}

float RainDLSCalculator::Resource(int oversLeft, int wicketsLost) const {
    if (oversLeft < 0 || oversLeft > MAX_OVERS || wicketsLost < 0 || wicketsLost > MAX_WICKETS_LOST) return 0;
    return resources[oversLeft][wicketsLost];
}

int GetNewDLSTarget(const RainDLSCalculator& table, int firstInningsRuns, int totalOvers, int ballsFaced,
                    int wicketsLost, float newTotOvers) {
    // Only completed overs count as used: 75 balls make 12 overs.
    const int used = ballsFaced / BALLS_PER_OVER;
    const int newOvers = static_cast<int>(newTotOvers);
    // A cut that leaves the table has nothing to measure: no revision.
    if (newOvers < used || newOvers > RainDLSCalculator::MAX_OVERS ||
        totalOvers > RainDLSCalculator::MAX_OVERS)
        return 0;
    const double full = table.Resource(totalOvers, 0);
    // What the cut costs is the difference between the two lengths at the same wickets. After 20
    // of 50 overs with two down, a cut to 26 costs 67.3 - 19.8 = 47.5, leaving 52.5 of 100; a
    // first innings of 200 then gives 105.
    const double lost =
        table.Resource(totalOvers - used, wicketsLost) - table.Resource(newOvers - used, wicketsLost);
    const double left = full - lost;
    // Covers a cut that costs nothing, such as an unchanged length or ten wickets down, and also
    // keeps a full value of 0 out of the division below.
    if (full <= left) return 0;
    return RoundHalfEven(left / full * firstInningsRuns);
}

// The sum is not limited to the length of the match: 18 overs into a 20-over chase gives 21, for
// which GetNewDLSTarget returns 0.
float DLSRevisedOvers(MatchOvers overClass, int oversComplete, float current) {
    constexpr int FIFTY_OVER_CUT = 6, TWENTY_OVER_CUT = 3;
    if (overClass == MatchOvers::Overs_50) return static_cast<float>(oversComplete + FIFTY_OVER_CUT);
    if (overClass == MatchOvers::Overs_20) return static_cast<float>(oversComplete + TWENTY_OVER_CUT);
    return current;
}

}  // namespace game
