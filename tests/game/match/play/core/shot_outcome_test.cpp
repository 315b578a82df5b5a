/*
 * Pins the rules that turn the timing of a swing into a result. DecideShot is run with scripted
 * random draws, so each row has one right answer, while rules that must hold for any draw are
 * repeated many times instead. The remaining tests check limits by trying values on both sides of
 * them.
 */
#include "game/match/play/core/shot_outcome.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "game/match/play/core/bot_shot.h"

namespace game {
namespace {

using enum ActionTime;
using enum StrikeResult;

TEST(ShotOutcome, CapsUseTheirOwnBandsForTheStriker) {
    EXPECT_EQ(CapsFor(3, 10), (BoundaryCount{2, 0}));
    EXPECT_EQ(CapsFor(7, 7), (BoundaryCount{4, 5}));
    EXPECT_EQ(CapsFor(6, 8), (BoundaryCount{3, 3}));
    EXPECT_EQ(CapsFor(10, 9), (BoundaryCount{3, 4}));
    EXPECT_EQ(CapsFor(12, 1), (BoundaryCount{6, 6}));
}

TEST(ShotOutcome, TimingLevelAndDrawDecideTheResult) {
    struct Case {
        ActionTime timing;
        StrikeSituation situation;
        std::vector<double> draws;
        StrikeResult result;
        ActionTime shown;
    };
    const Case cases[] = {
        {Perfect, {1, 1, 9}, {}, bp6_flat, Perfect},
        {Perfect, {10, 1, 9}, {5}, bp6_longest, Perfect},
        {Perfect, {8, 1, 9}, {6}, bp6_parabola, Perfect},
        {Perfect, {3, 10, 9, {1, 0}}, {50}, bp4_oneboune, Good},
        {Perfect, {3, 10, 9, {2, 0}}, {21, 65}, bp1_rolling, Late},
        {Good, {1, 1, 9}, {51, 41}, bp2_loft, Good},
        {Good, {1, 1, 9, {4, 0}}, {15}, bp0_loft, Early},
        {Good, {9, 1, 9, {0, 9}}, {66}, bp6_flat, Good},
        {Early, {1, 1, 4}, {0, 66}, bp2_rolling, Early},
        {Early, {10, 1, 9}, {70}, bp3_rolling, Early},
        {Late, {8, 1, 4}, {0}, bp2_rolling, Late},
        {Late, {10, 1, 9}, {51, 40}, bp3_rolling, Late},
        {Null, {1, 1, 9}, {}, bp_unconnected, TooLate},
    };
    for (const Case& c : cases) {
        // The rows have no names, so a failure is traced by its index in the table.
        SCOPED_TRACE(&c - cases);
        // The draws must be queued before DecideShot runs, in the order it asks for them. A row
        // with an empty list scripts none.
        for (double draw : c.draws) base::Random().Script({draw});
        const ShotOutcome shot = DecideShot(c.timing, false, c.situation);
        EXPECT_EQ(shot.result, c.result);
        // The timing shown can differ from the timing given: the fourth row is hit Perfect, but
        // its draw of 50 gives bp4_oneboune and is shown as Good.
        EXPECT_EQ(TimingHint(shot), c.shown);
    }
}

TEST(ShotOutcome, OnlyNewPlayersHaveTheirTimingForgiven) {
    // Nothing is scripted here, so repeating the call tries many draws. At level 1 a TooLate swing
    // may become either Good or Perfect; at level 6 a TooEarly one becomes Early each time.
    for (int i = 0; i < 200; ++i) {
        const ActionTime sheltered = ForgiveTiming(TooLate, 1);
        EXPECT_TRUE(sheltered == Good || sheltered == Perfect);
        EXPECT_EQ(ForgiveTiming(TooEarly, 6), Early);
    }
}

TEST(ShotOutcome, ASuperOverLimitHoldsTheRunsBack) {
    for (int limit : {0, 1, 2, 3, 4}) {
        for (int i = 0; i < 100; ++i)
            EXPECT_LE(RunsOf(LimitRuns({Perfect, true, bp6_flat}, limit).result), limit);
    }
    EXPECT_EQ(LimitRuns({Good, true, bp4_oneboune}, 4).result, bp4_oneboune);
    // The limit is more than a cap on runs: bp0_loft is worth no more than 3, yet it is still
    // replaced.
    EXPECT_EQ(LimitRuns({Early, true, bp0_loft}, 3).result, bp_unconnected);
    // A limit of -1 means no limit, unlike 0, which lets no runs through.
    EXPECT_EQ(LimitRuns({Perfect, true, bp6_flat}, -1).result, bp6_flat);
}

TEST(ShotOutcome, AStraightShotIsNeverTheWrongWay) {
    EXPECT_FALSE(IsWrongDirection(182, 5));
    EXPECT_FALSE(IsWrongDirection(178, -5));
    EXPECT_FALSE(IsWrongDirection(359.5f, 5));
    EXPECT_TRUE(IsWrongDirection(182.5f, 1));
    EXPECT_TRUE(IsWrongDirection(177.9f, 0.99f));
}

TEST(EdgeBehind, NeedsAnEdgyShotAStrikerInHisPlaceAndABallOnTheEdgesLine) {
    EXPECT_TRUE(Isbp_nickShot("Stroke_SlipEdge"));
    EXPECT_TRUE(Isbp_nickShot("Loft_HookShot"));
    EXPECT_FALSE(Isbp_nickShot("Stroke_CoverDrive"));
    EXPECT_FALSE(Isbp_nickShot(""));

    // The striker's place counts its ends; the ball's line does not. Both hands take guard at 0, and a
    // left-hander's place and line are the right-hander's mirrored.
    struct Case {
        bool isLefthand;
        float x;
        bool inPlace;
        bool onLine;
    };
    // For a right-hander the place runs from -4.5 to 1 and the line lies strictly between -6.5 and
    // -0.5. So 0 is in place but off the line, and -6.4 is on the line but out of place.
    const Case cases[] = {
        {false, -4.5f, true, true},  {false, 1, true, false},      {false, -0.5f, true, false},
        {false, -0.6f, true, true},  {false, -6.5f, false, false}, {false, -6.4f, false, true},
        {false, 1.1f, false, false}, {false, 0, true, false},      {true, 0, true, false},
        {true, 4.5f, true, true},    {true, -1, true, false},      {true, -1.1f, false, false},
        {true, 0.5f, true, false},   {true, 0.6f, true, true},     {true, 6.4f, false, true},
        {true, 6.5f, false, false},  {true, -0.6f, true, false}};
    for (const auto& [isLefthand, x, inPlace, onLine] : cases) {
        EXPECT_EQ(IsBatsmanInUsualPosition(isLefthand, x), inPlace) << isLefthand << " " << x;
        EXPECT_EQ(Isbp_nickEligibleBall(x, isLefthand), onLine) << isLefthand << " " << x;
    }
}

}  // namespace
}  // namespace game
