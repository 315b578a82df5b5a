/*
 * Covers rain in a match from the resource table to the scoreboard text. RainDLSCalculator gives
 * the share of an innings still in hand, GetNewDLSTarget turns the shares lost into a par score,
 * and CheckRainWeather moves a RainState on ball by ball. That state is passed by reference and
 * keeps its flags between calls, so the weather tests depend on the order of their balls.
 */
#include <gtest/gtest.h>

#include "game/match/play/scoring/revised_target.h"

namespace game {
namespace {

TEST(RainTable, HoldsThePublishedRowsAndFallsWithEveryWicketAndEveryOverLost) {
    const RainDLSCalculator table;
    EXPECT_FLOAT_EQ(table.Resource(50, 0), 100.0f);
    EXPECT_FLOAT_EQ(table.Resource(20, 0), 56.6f);
    EXPECT_FLOAT_EQ(table.Resource(10, 2), 30.8f);
    EXPECT_FLOAT_EQ(table.Resource(3, 2), 10.4f);
    EXPECT_FLOAT_EQ(table.Resource(30, 2), 67.3f);
    EXPECT_FLOAT_EQ(table.Resource(6, 2), 19.8f);
    EXPECT_FLOAT_EQ(table.Resource(40, 0), 87.6f) << "halfway between the rows for 30 and 50";
    // The inner loop stops at nine wickets because it also reads the next column, and the tenth
    // column is zero at each length. With no overs left there is no shorter row to compare with.
    for (int overs = 0; overs <= RainDLSCalculator::MAX_OVERS; ++overs) {
        EXPECT_EQ(table.Resource(overs, 10), 0) << overs;
        for (int wickets = 0; wickets < 10; ++wickets) {
            EXPECT_GE(table.Resource(overs, wickets), table.Resource(overs, wickets + 1))
                << overs << " " << wickets;
            if (overs > 0) {
                EXPECT_GE(table.Resource(overs, wickets), table.Resource(overs - 1, wickets)) << overs;
            }
        }
    }
    EXPECT_EQ(table.Resource(0, 0), 0);
    // Overs outside 0 to 50 give zero rather than reading past the table.
    EXPECT_EQ(table.Resource(51, 0), 0);
    EXPECT_EQ(table.Resource(-1, 0), 0);
}

TEST(RainTable, TheParScoreScalesTheFirstTotalByTheResourcesLeft) {
    const RainDLSCalculator table;
    // 120 balls are 20 overs, so 30 were left (67.3) and the cut to 26 leaves 6 (19.8). The loss
    // is 47.5 of 100, and 250 * 0.525 = 131.25 rounds to 131.
    EXPECT_EQ(GetNewDLSTarget(table, 250, 50, 120, 2, 26), 131);
    // Shares are measured against the 56.6 a 20-over innings starts with: (56.6 - 30.8 + 10.4) /
    // 56.6 * 150 is about 95.9, giving 96.
    EXPECT_EQ(GetNewDLSTarget(table, 150, 20, 60, 2, 13), 96);
    EXPECT_EQ(GetNewDLSTarget(table, 150, 20, 60, 2, 20), 0) << "nothing lost, no revision";
    EXPECT_EQ(GetNewDLSTarget(table, 150, 20, 60, 2, 5), 0) << "fewer overs than bowled";
    // Every revision of every chase stays between nothing and the whole first total.
    for (const int total : {2, 5, 20, 50}) {
        for (int used = 0; used < total; ++used) {
            for (int wickets = 0; wickets <= 9; ++wickets) {
                // The cut leaves at most three overs. Near the end it equals the full length,
                // which counts as no revision and gives 0.
                const int cut = std::min(total, used + 3);
                const int par =
                    GetNewDLSTarget(table, 150, total, used * 6, wickets, static_cast<float>(cut));
                EXPECT_GE(par, 0);
                EXPECT_LE(par, 150) << total << " " << used << " " << wickets;
            }
        }
    }
    EXPECT_EQ(DLSRevisedOvers(MatchOvers::Overs_50, 20, 0), 26);
    EXPECT_EQ(DLSRevisedOvers(MatchOvers::Overs_20, 10, 0), 13);
    EXPECT_EQ(DLSRevisedOvers(MatchOvers::Overs_5, 2, 0), 0)
        << "no revision outside the 20- and 50-over chases";
}

TEST(RainWeather, CloudsGatherTheOverBeforeAndTheRainGrowsThroughTheRainOver) {
    RainState rain{.rainOver = 9, .rainProbability = 80};
    for (int ball = 1; ball <= 6; ++ball) {
        const RainStep step = CheckRainWeather(rain, 8, ball, 15);
        EXPECT_TRUE(rain.isCloudy);
        EXPECT_FALSE(rain.isRaining);
        EXPECT_EQ(step.comment, Comment::RainWeatherChange);
        EXPECT_FALSE(step.rainIntensity);
    }
    const float grows[] = {0.10f, 0.15f, 0.20f, 0.25f, 0.5f, 0.5f};
    for (int ball = 1; ball <= 6; ++ball) {
        // The flag is cleared before each ball so that the check below proves this call set it,
        // not an earlier one.
        rain.isRaining = false;
        const RainStep step = CheckRainWeather(rain, 9, ball, 15);
        EXPECT_TRUE(rain.isRaining) << ball;
        ASSERT_TRUE(step.rainIntensity) << ball;
        EXPECT_NEAR(*step.rainIntensity, grows[ball - 1], 1e-5) << ball;
        EXPECT_EQ(step.comment == Comment::RainStartingDrizzle, ball == 3) << ball;
    }
}

TEST(RainWeather, ALightShowerBlowsOverAndARevisedChaseStaysDry) {
    RainState shower{.rainOver = 1, .rainProbability = 20};
    const RainStep first = CheckRainWeather(shower, 1, 1, 2);
    EXPECT_TRUE(shower.isDrizzling);
    ASSERT_TRUE(first.rainIntensity);
    EXPECT_NEAR(*first.rainIntensity, 0.08f, 1e-6);
    CheckRainWeather(shower, 1, 2, 2);
    // The last argument, 2, is the number of balls the light shower lasts, so the third ball finds
    // it gone.
    const RainStep over = CheckRainWeather(shower, 1, 3, 2);
    EXPECT_FALSE(shower.isDrizzling) << "past the drawn count";
    EXPECT_FALSE(over.rainIntensity);

    // TARGET_REVISED takes the place of a probability and marks a match whose target has already
    // been changed.
    RainState revised{.rainOver = 9, .rainProbability = RainState::TARGET_REVISED};
    for (int ball = 1; ball <= 6; ++ball) {
        CheckRainWeather(revised, 11, ball, 15);
        EXPECT_FALSE(revised.isRaining) << "one break a match";
    }
}

TEST(RainTarget, TheRevisedRequirementCountsDownTheRevisedBalls) {
    const RainState rain{
        .rainProbability = RainState::TARGET_REVISED, .dlsNewTarget = 96, .dlsNewTotOvers = 13};
    // 96 - 10 leaves 86 runs, and 13 * 6 - 60 leaves 18 balls.
    EXPECT_EQ(rain.GetDLSUpdateText("INDIA", 10, 60),
              "D/L METHOD - INDIA NEEDS 86 RUNS IN 18 BALLS TO WIN THIS MATCH");
}

}  // namespace
}  // namespace game
