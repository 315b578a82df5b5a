/*
 * Checks the rules behind a delivery: how its length is named, which options and targets a style
 * offers, how the computer picks intent, side, pace and bowler, and which comment comes before the
 * ball. Nearly all of it is tables of cases passed to plain functions. Where a rule draws at
 * random, the test scripts the draws through the shared base::Random(), so the order in which a
 * rule takes its draws is part of what is tested. Styles come from StyleOf by reference and are
 * shared by the tests.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "game/match/play/bowling/before_ball_comment.h"
#include "game/match/play/bowling/bowler_pick.h"
#include "game/match/play/bowling/bowling_strategy.h"
#include "game/match/play/bowling/bowling_style.h"
#include "game/match/play/bowling/delivery_rules.h"

namespace game {
namespace {

TEST(Delivery, LengthZones) {
    using enum BallLength;
    // The neighbouring distances mark the edges of the zones: 10.6 is the last yorker for pace and
    // 10.7 is already full, while 77.5 lies beyond the last zone. Spin has fewer names, so 10.6
    // and 77.4 both count as good. A distance below zero is unknown.
    const struct {
        float distance;
        BallLength pace, spin;
    } cases[] = {{-1, UnKnown, UnKnown},   {10.6f, Yorker, Good}, {10.7f, Full, Full},
                 {30.4f, Good, Good},      {44.8f, Short, Short}, {77.4f, VeryShort, Good},
                 {77.5f, UnKnown, UnKnown}};
    for (const auto& test : cases) {
        EXPECT_EQ(LengthOf({0, 0, -test.distance}, {}, false), test.pace) << test.distance;
        EXPECT_EQ(LengthOf({0, 0, -test.distance}, {}, true), test.spin) << test.distance;
    }
}

TEST(Delivery, EachLengthHasItsTagAndAnyOtherValueIsUnknown) {
    using enum BallLength;
    // The last two rows are cast from numbers outside the enum, to show that the text falls back
    // instead of depending on a valid value.
    const std::pair<BallLength, std::string_view> CASES[] = {{Yorker, "YORKER"},
                                                             {Full, "FULL"},
                                                             {Good, "GOOD"},
                                                             {Short, "SHORT"},
                                                             {VeryShort, "VERY_SHORT"},
                                                             {UnKnown, "UNKNOWN"},
                                                             {BallLength(6), "UNKNOWN"},
                                                             {BallLength(-1), "UNKNOWN"}};
    for (const auto& [length, text] : CASES) EXPECT_EQ(LengthText(length), text) << static_cast<int>(length);
}

TEST(Delivery, AStyleThatListsAnOptionTwiceOffersItOnce) {
    using enum DeliveryOption;
    // Taken by value, so the new directions do not reach the shared style that the last check
    // reads. Of the two OutSwing entries the first keeps its place and the later one is dropped.
    BowlingStyle style = StyleOf(BowlingType::RightArmFast);
    style.directions = {{RightArm_Fast_OutSwing, {PitchDirection::Left_1}},
                        {RightArm_Fast_Straight, {PitchDirection::Straight}},
                        {RightArm_Fast_OutSwing, {PitchDirection::Right_2}},
                        {RightArm_Fast_InSwing, {PitchDirection::Right_1}}};
    EXPECT_EQ(OptionsOf(style),
              (std::vector{RightArm_Fast_OutSwing, RightArm_Fast_Straight, RightArm_Fast_InSwing}));
    // The real styles offer every option they list.
    EXPECT_EQ(OptionsOf(StyleOf(BowlingType::RightArmFast)).size(),
              StyleOf(BowlingType::RightArmFast).directions.size());
}

TEST(Delivery, CatchPointsAreLabelledAroundTheLine) {
    using enum PitchDirection;
    // A label does not follow the sign of a point. Left_1 among -4, 6 and 9 picks 6, and Right_2
    // picks -2 when only one point lies above zero. The function returns an index into the list,
    // or nothing for an empty one.
    const struct {
        std::vector<float> sides;
        PitchDirection wanted;
        float picked;
    } cases[] = {
        {{-9, -5, -2, 3, 7, 12}, Right_2, 7},     {{-9, -5, -2, 3, 7, 12}, Left_2, -9},
        {{-20, -15, -9, -5, -2, 3}, Right_2, -2}, {{-4, 6, 9}, Left_1, 6},
        {{-8, -6, -3, -1}, Left_2, -6},           {{-3, -1, 0, 2}, Straight, 0},
    };
    for (const auto& test : cases) EXPECT_EQ(test.sides[*PickBySide(test.sides, test.wanted)], test.picked);
    EXPECT_FALSE(PickBySide({}, Straight));
}

TEST(ComputerBowler, IntentFollowsTheRunRateAndTheField) {
    using enum BowlingDifficultyType;
    EXPECT_EQ(ChooseIntent(1, {6, 4}, ProfileStrength::OF_LegSide), CasualBall);
    EXPECT_EQ(ChooseIntent(1, {11.9f, 8}, ProfileStrength::OF_LegSide), ToughBall);
    // The draws are used up in order across the three calls. 31 ends the first call with a tough
    // ball; 30 lets the second go for a wicket, and its next draw of 20 picks bowled. The third
    // takes 30 and 21 and picks the catch.
    base::Random().Script({31, 30, 20, 30, 21});
    EXPECT_EQ(ChooseIntent(1, {12, 8}, ProfileStrength::OF_LegSide), ToughBall);
    EXPECT_EQ(ChooseIntent(1, {12, 8}, ProfileStrength::OF_LegSide), WicketBall_Bowled);
    EXPECT_EQ(ChooseIntent(1, {12, 8}, ProfileStrength::OF_Balanced), WicketBall_OF_OffsideCatch);
}

TEST(ComputerBowler, OnlyASeamerHasBouncersAndTheyAreAllVeryShort) {
    for (int type = 0; type < 8; ++type) {
        const BowlingStyle& style = StyleOf(static_cast<BowlingType>(type));
        EXPECT_EQ(style.bouncerPitchTargets.empty(), IsSpin(style.bowlingType)) << type;
        for (const PitchTarget& bouncer : style.bouncerPitchTargets) {
            EXPECT_LT(bouncer.pitch.z, 33.7f) << bouncer.name;
            // Bouncers are matched by name only, so a bouncer renamed in one list but not in the
            // other fails here.
            EXPECT_TRUE(std::ranges::count(style.randomPitchTargets, bouncer.name, &PitchTarget::name))
                << type;
        }
        EXPECT_FALSE(style.randomPitchTargets.empty()) << type;
    }
}

TEST(ComputerBowler, ChangesSidesOnceOneIsOverused) {
    using enum BowlingType;
    // A draw of 5 starts on the off side and 6 on the leg side for the fast bowler; his counts in
    // the over can then turn it round. Two balls on the off side leave it alone and three send him
    // to the leg side. The leg spinner holds out to three and changes at four. Below ten matches
    // the sets that miss the stumps are used, and from ten on the others.
    constexpr int OFF_DRAW = 5, LEG_DRAW = 6;
    const struct {
        BowlingType type;
        int matches, draw;
        OverCounts over;
        PitchTargets BowlingStyle::* set;
    } cases[] = {
        {RightArmFast, 9, OFF_DRAW, {2, 0}, &BowlingStyle::offSideBallWithoutHittingStump},
        {RightArmFast, 9, OFF_DRAW, {3, 0}, &BowlingStyle::LegSideBallWithoutHittingStump},
        {RightArmFast, 10, LEG_DRAW, {0, 3}, &BowlingStyle::randomOffsidePitchTargets},
        {LeftArmOffSpin, 0, LEG_DRAW, {0, 0}, &BowlingStyle::LegSideBallWithoutHittingStump},
        {LeftArmOffSpin, 0, LEG_DRAW, {0, 1}, &BowlingStyle::offSideBallWithoutHittingStump},
        {RightArmFast, 10, LEG_DRAW, {0, 2}, &BowlingStyle::randomLegsidePitchTargets},
        {RightArmLegSpin, 10, OFF_DRAW, {3, 0}, &BowlingStyle::LegSpinRandomPitchTargets},
        {RightArmLegSpin, 10, OFF_DRAW, {4, 0}, &BowlingStyle::LegSpinSpecialPitchTargets},
        {RightArmLegSpin, 10, LEG_DRAW, {0, 1}, &BowlingStyle::LegSpinSpecialPitchTargets},
        {LeftArmOffSpin, 10, LEG_DRAW, {0, 2}, &BowlingStyle::OffSpinRandomPitchTargets},
        {RightArmLegSpin, 9, OFF_DRAW, {0, 5}, &BowlingStyle::LegSideBallWithoutHittingStump},
    };
    for (const auto& test : cases) {
        base::Random().Seed(0);
        base::Random().Script({double(test.draw)});
        const BowlingStyle& style = StyleOf(test.type);
        // Compares addresses, not contents, so two sets that happen to hold equal targets cannot
        // be taken for one another.
        EXPECT_EQ(&ChooseTargetSet(style, test.over, test.matches), &(style.*test.set)) << &test - cases;
    }
}

TEST(ComputerBowler, ASeamerShowsHisTopSpeedsAndNeverDrawsStraight) {
    const BowlingStyle& fast = StyleOf(BowlingType::RightArmFast);
    // The target lists only Straight, so a Right_2 in the result has to come from the draw.
    const PitchTarget target{"Any", {}, {PitchDirection::Straight}};
    int moved = 0;
    for (int ball = 0; ball < 1900; ++ball) {
        const PaceAndLine delivery = ChoosePaceAndLine(fast, target, false);
        const float kmph = fast.fastestBallInKmph * delivery.pace.speedPercentage;
        EXPECT_TRUE(kmph >= 127.75f && kmph <= 150.301f) << kmph;
        moved += delivery.direction == PitchDirection::Right_2;
    }
    // About 5 balls in 19 go to Right_2, which is 500 of 1900. The margin of 80 is some four
    // standard deviations, wide enough for chance.
    EXPECT_NEAR(moved, 500, 80);
}

TEST(ComputerBowler, ATargetsNameDecidesItsSide) {
    // No directions are listed, so the side cannot come from them. The x of 2 is mirrored to -2
    // for false and kept for true.
    const PitchTarget googly{"Good_Googly", {2, 0, 50}, {}};
    EXPECT_EQ(googly.PitchFor(false).x, -2);
    EXPECT_EQ(googly.PitchFor(true).x, 2);
}

TEST(BowlerPick, PrefersTheBestFreshCardAndAlwaysPicksSomeone) {
    // Card 1 has the best grade but has already bowled an over, while cards 2 and 3 are fresh and
    // share grade 2. The first pick has to pass over the better card that is used.
    std::vector<BowlerSelectorItem> rows = {
        {{.id = 1, .gradeVal = 3}, 1}, {{.id = 2, .gradeVal = 2}}, {{.id = 3, .gradeVal = 2}}, {{.id = 4}}};
    EXPECT_EQ(AutoSelectBowler_KVRLive(rows), 2);
    base::Random().Script({3});
    EXPECT_EQ(AutoSelectBowler(rows, 4), 1);

    // With an over against every card nobody is fresh, and the pick follows the scripted draw: 3
    // gives 3 and 2 gives 2.
    for (BowlerSelectorItem& row : rows) row.overs = 1;
    base::Random().Script({3, 2});
    EXPECT_EQ(AutoSelectBowler_KVRLive(rows), 3);
    EXPECT_EQ(AutoSelectBowler(rows, 4), 2);
}

TEST(BeforeBallComment, TheFirstRuleThatAppliesDecides) {
    using enum Comment;
    // Several rules can fit one row, so their order decides. A free hit wins over a striker on 21,
    // and two wickets before the fourth ball win over the 18 runs. Runs may be negative. A row
    // where no rule fits gives no comment.
    const struct {
        OverSoFar over;
        std::optional<Comment> comment;
    } cases[] = {
        {{}, BB_CapBowlerIntroNewBall},
        {{.oversComplete = 1, .strikerRuns = 21, .isFreeHit = true}, BB_FreehitFireBatsman},
        {{.balls = 1, .runs = -5, .wickets = 1}, B1_Wicket},
        {{.balls = 2, .runs = 3}, std::nullopt},
        {{.balls = 3, .runs = 18, .wickets = 2}, BB_HatrickBall},
        {{.balls = 4, .runs = 10}, BB_BatsmanReady},
        {{.balls = 5, .runs = 10}, std::nullopt},
        {{.balls = 5, .runs = 20}, B5_GT15Runs},
    };
    for (const auto& test : cases) {
        // The bowler is captain and spinner in all the rows, so the new-ball row also shows that
        // the captain's introduction comes first.
        EXPECT_EQ(BeforeBallComment(test.over, {.isCaptain = true, .isSpinner = true}), test.comment)
            << &test - cases;
    }
}

}  // namespace
}  // namespace game
