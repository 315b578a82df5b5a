/*
 * Fixes the batting rules from the button or stick to the runs the computer aims for. Shots are
 * found by angle, ball length and hand; timing is graded by distance within a difficulty band;
 * confidence points depend on format and difficulty. The computer's side tempers a wished number
 * of runs by the state of the innings and then plans a shot for it. Tests of random rules hand
 * base::Random a script of draws, so both the values and the number of draws taken are part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/random.h"
#include "game/match/play/batting/ai_batting_rules.h"
#include "game/match/play/batting/batsman_shot_animations_xml.h"
#include "game/match/play/batting/confidence_rules.h"
#include "game/match/play/batting/shot_table.h"
#include "game/match/play/batting/shot_timing.h"
#include "game/match/play/batting/stick_input.h"
#include "game/match/play/core/bowling_types.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/records/data/game_data.h"
#include "game/records/data/match_formats.h"

namespace game {
namespace {

using enum BallLength;

TEST(ShotTable, EveryAngleOfAButtonFindsALoftedShotForEitherHand) {
    for (const BallLength length : {Yorker, Full, Good, Short, VeryShort}) {
        // These are the outermost angles a button can give: 16 is the lowest start and 350 the
        // highest end among the ranges tested in AnglesFollowButtonLengthAndLine.
        for (int angle = 16; angle < 350; ++angle) {
            for (const bool isLeftHand : {false, true}) {
                EXPECT_TRUE(IsLoftDrive(FindPlayType(GetShotsList(), angle, length, true, isLeftHand)))
                    << angle;
                EXPECT_FALSE(IsLoftDrive(FindPlayType(GetShotsList(), angle, length, false, isLeftHand)))
                    << angle;
            }
        }
    }
}

TEST(ShotTable, SearchMirrorsSkipsRowsWithoutTheLengthAndLeavesOutTheUpperEnd) {
    using enum PlayType;
    const Shot table[] = {{250, 270, {{Short, Stroke_SquareCut, Loft_UpperCut}}},
                          {250, 280, {{Full, Stroke_CoverDrive, Loft_LoftedOffDrive}}}};
    // A left-hander's 100 is mirrored to 360 - 100 = 260. Both rows cover that, but the first has
    // no Full entry, so the search goes on to the second. For a right-hander 100 lies outside
    // both.
    EXPECT_EQ(FindPlayType(table, 100, Full, true, true), Loft_LoftedOffDrive);
    EXPECT_EQ(FindPlayType(table, 100, Full, true, false), None);
    EXPECT_EQ(FindPlayType(table, 270, Short, false, false), None);
    // Unlike FindPlayType just above, the lookup by one angle includes the row's upper end.
    EXPECT_EQ(GetShotsForAngles(table, 270, Short)->strokeType, Stroke_SquareCut);
    EXPECT_EQ(GetShotsForAngles(table, 250, 280, Full)->loftType, Loft_LoftedOffDrive);
    EXPECT_FALSE(GetShotsForAngles(table, 250, 280, Short));
    // The lookup by two angles wants the row's exact bounds; 250 to 275 lies inside the row and
    // still finds nothing.
    EXPECT_FALSE(GetShotsForAngles(table, 250, 275, Full));
}

TEST(ShotTable, AnglesFollowButtonLengthAndLine) {
    using enum ShotSide;
    // The line of the ball can change the range, and on the left the value 9 still belongs to the
    // inner side: a Full ball gives 90 to 180 at 9 but 16 to 100 at 9.01. A length that is not
    // known gets the wide range of the side.
    const struct {
        ShotSide side;
        BallLength length;
        float x;
        AngleRange range;
    } cases[] = {
        {Right, Good, -9.5f, {240, 330}}, {Right, Good, -9, {240, 320}},       {Right, Full, -9, {180, 240}},
        {Right, Yorker, -10, {240, 330}}, {Right, VeryShort, -10, {180, 350}}, {Left, Short, 10, {50, 125}},
        {Left, Full, 9, {90, 180}},       {Left, Full, 9.01f, {16, 100}},      {Left, UnKnown, 0, {16, 180}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ShotAngles(test.side, test.length, test.x), test.range) << test.x;
}

TEST(ShotTiming, EachBoundBelongsToTheHarderBandAndTheEarlierClass) {
    using enum ActionTime;
    // The share selects a band of windows and the distance then selects the grade, running from
    // TooEarly far away to TooLate close in. A share of exactly 0.35 belongs to the band below, so
    // at a distance of 35 it is Late where 0.36 is Perfect. A distance on a bound takes the
    // earlier grade: 80 is Early and 79.9 Good.
    const struct {
        float share;
        float distance;
        ActionTime grade;
    } cases[] = {
        {0.36f, 250, TooEarly}, {0.36f, 80, Early}, {0.36f, 79.9f, Good}, {0.36f, 35, Perfect},
        {0.35f, 35, Late},      {0.35f, 69, Good},  {0.25f, 69, Early},   {0.25f, 40, Perfect},
        {0.2f, 40, Late},       {0, 45, Good},      {0, 44.9f, Perfect},  {0, 10, Late},
        {0, 9.9f, TooLate},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(GradeTiming(test.distance, BandFor(test.share, {})->windows), test.grade)
            << test.share << " " << test.distance;
    }
    // NaN fails each comparison with a bound, so no band is found and callers must be ready for
    // that.
    EXPECT_FALSE(BandFor(NAN, {}));
}

TEST(ShotTiming, ASwingWaitsForTheBallOrHurries) {
    const struct {
        // A swing that is quicker than the ball waits: 0.4 - 0.25 = 0.15. A slower one is sped up
        // by 0.5 / 0.2 = 2.5, and 1.2 / 0.2 = 6 is held at the limit of 5. With no time left the
        // limit applies too, and a ball already past gets normal speed.
        float toBall, strikeFrame, delay, speed;
    } cases[] = {{0.4f, 0.25f, 0.15f, 1},
                 {0.2f, 0.5f, 0, 2.5f},
                 {0.2f, 1.2f, 0, 5},
                 {0, 0.3f, 0, 5},
                 {-0.1f, 0.3f, 0, 1}};
    for (const auto& test : cases) {
        const SwingStart start = FitSwing(test.toBall, test.strikeFrame);
        EXPECT_NEAR(start.delay, test.delay, 1e-5);
        EXPECT_NEAR(start.speed, test.speed, 1e-5);
    }
}

TEST(ShotTiming, TheBatReachesAtLeastItsOwnLengthAndADefenceNeedsTheBallCloser) {
    EXPECT_TRUE(Batsman::IsWithinRange({0, 0, 0}, {12, 0, 0}, 50));
    // The range argument is not a distance in world units: 50 does not reach 13, while 200 does.
    EXPECT_FALSE(Batsman::IsWithinRange({0, 0, 0}, {13, 0, 0}, 50));
    EXPECT_TRUE(Batsman::IsWithinRange({0, 0, 0}, {13, 0, 0}, 200));
    using enum PlayType;
    EXPECT_EQ(Batsman::GetInfluencedGrabRange({Stroke_FrontFootDefence, "", Vec3(0)}), 50);
    EXPECT_EQ(Batsman::GetInfluencedGrabRange({Loft_BackFootDefence, "", Vec3(0)}), 50);
    EXPECT_EQ(Batsman::GetInfluencedGrabRange({Loft_HookShot, "", Vec3(0)}), 150);
}

TEST(ShotTiming, AWellTimedShotIsWorthABoundaryAndAnyOtherIsAGuess) {
    using enum ActionTime;
    EXPECT_EQ(BattingController::getTargetScore(Good), 4);
    EXPECT_EQ(BattingController::getTargetScore(Perfect), 6);
    // Each draw is of a hundred: one in ten a four, then one in four a dot, then two in five a two.
    base::Random().Script({9, 10, 75, 10, 74, 39, 10, 74, 40});
    // The script is used up as 9, then 10 75, then 10 74 39, then 10 74 40. A draw below 10 gives
    // the four at once, 75 or more on the second gives the dot, and below 40 on the third gives
    // the two. Draws stop as soon as the result is settled.
    for (const int runs : {4, 0, 2, 1}) EXPECT_EQ(BattingController::getTargetScore(Late), runs);
    EXPECT_TRUE(BattingController::IsDefence(PlayType::Loft_BackFootDefence));
    EXPECT_FALSE(BattingController::IsDefence(PlayType::Stroke_MidWicketPush));
}

TEST(ShotTimingTable, SurvivesSavingAndRefusesOtherText) {
    using BatsmanShotAnimationsXML::ShotDetails;
    const base::TempFolder folder;
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    ASSERT_TRUE((ShotDetails{{{"hook", 0.25f}, {"drive", 0.5f}}}.Save(folder / "table.xml")));
    EXPECT_NE(base::ReadFile(folder / "table.xml")->find("<shot>"), std::string::npos);
    const auto table = ShotDetails::Load(folder / "table.xml");
    ASSERT_EQ(table->shots.size(), 2u);
    EXPECT_EQ(table->shots[1].animation_name, "drive");
    EXPECT_EQ(table->shots[1].shot_frame_time, 0.5f);

    // The text breaks off before its closing tags, and loading must give no table instead of an
    // empty one.
    base::WriteFile(folder / "table.xml", "<batting_shot_animations><shots>");
    EXPECT_FALSE(ShotDetails::Load(folder / "table.xml"));
}

TEST(Confidence, EachFormatTakesItsColumnAndTheSixIsPricedByDifficulty) {
    // The two quick-match rows differ only in the six, which costs 6 points when easy and 10 when
    // medium. Batsman values are compared exactly because they have exact binary forms; the
    // bowler's shares, such as 0.075, do not.
    const struct {
        int format;
        int difficulty;
        float batsmanMin, run, four, six, defence, miss, hurt;
    } CASES[] = {
        {GameData::QUICK_MATCH, GameData::DIFF_EASY, 30, 1, 5, -6, -1, -5, -25},
        {GameData::QUICK_MATCH, GameData::DIFF_MEDIUM, 30, 1, 5, -10, -1, -5, -25},
        {GameData::TEST, GameData::DIFF_HARD, 20, 0.5f, 4, -25, -0.25f, -0.5f, -5},
    };
    for (const auto& each : CASES) {
        const ConfidenceRules rules = ConfidenceRulesFor(each.format, each.difficulty);
        SCOPED_TRACE(testing::Message() << "format " << each.format << ", difficulty " << each.difficulty);
        EXPECT_EQ(rules.BATSMAN_MIN_CONFIDENCE_RANGE, each.batsmanMin);
        EXPECT_EQ(rules.BATSMAN_MAX_CONFIDENCE_RANGE, 100);
        EXPECT_EQ(rules.BATSMAN_POINTS_SINGLE_RUN, each.run);
        EXPECT_EQ(rules.BATSMAN_POINTS_BOUNDARY, each.four);
        EXPECT_EQ(rules.BATSMAN_POINTS_SIXER, each.six);
        EXPECT_EQ(rules.BATSMAN_POINTS_DEFENCE, each.defence);
        EXPECT_EQ(rules.BATSMAN_POINTS_BALL_MISSED, each.miss);
        EXPECT_EQ(rules.BATSMAN_POINTS_HURT, each.hurt);
        // The bowler's points are shares of his range of 5 to 40, whatever the format.
        EXPECT_EQ(rules.BOWLER_MIN_CONFIDENCE_RANGE, 5);
        EXPECT_EQ(rules.BOWLER_MAX_CONFIDENCE_RANGE, 40);
        EXPECT_FLOAT_EQ(rules.BOWLER_POINTS_WICKET, 0.25f);
        EXPECT_FLOAT_EQ(rules.BOWLER_POINTS_BATSMAN_MISS, 0.075f);
        EXPECT_FLOAT_EQ(rules.BOWLER_POINTS_BATSMAN_DEFENCE, 0.05f);
        EXPECT_FLOAT_EQ(rules.BOWLER_POINTS_BATSMAN_HURT, 0.125f);
        EXPECT_FLOAT_EQ(rules.BOWLER_POINTS_SINGLE_RUN, -0.025f);
        EXPECT_FLOAT_EQ(rules.BOWLER_POINTS_WIDE_NOBALL, -0.05f);
        EXPECT_FLOAT_EQ(rules.BOWLER_POINTS_BOUNDARY, -0.075f);
        EXPECT_FLOAT_EQ(rules.BOWLER_POINTS_SIXER, -0.125f);
    }
}

TEST(StickInput, AnglesOfStickAndSwipe) {
    // A stick this close to the centre has no angle at all.
    EXPECT_FALSE(StickAngle({0.01f, -0.01f}));
    // Angles start at 0 for a stick pulled towards negative y and pass 90 at positive x, so
    // positive y is 180 and the corner (-1, -1) is 315.
    EXPECT_NEAR(*StickAngle({0, 1}), 180, 1e-3);
    EXPECT_NEAR(*StickAngle({1, 0}), 90, 1e-3);
    EXPECT_NEAR(*StickAngle({-1, -1}), 315, 1e-3);
    EXPECT_NEAR(SwipeAngleOf({-50, 0}, false), 270, 1e-3);
    // The flag mirrors the swipe, so a swipe to the right gives the angle that one to the left
    // gives without it.
    EXPECT_NEAR(SwipeAngleOf({50, 0}, true), 270, 1e-3);
}

TEST(StickInput, AHeldStickFiresOnItsEleventhSteadyReading) {
    // Twelve readings pass without firing: the two that settle the stick and ten steady ones. The
    // thirteenth is the eleventh steady reading. Reset starts the count again, so the same angle
    // does not fire at once.
    SteadyStick stick;
    // The first two readings are a jump and a stop.
    for (int reading = 0; reading < 12; ++reading) EXPECT_FALSE(stick.Read(120));
    EXPECT_TRUE(stick.Read(120));
    stick.Reset();
    EXPECT_FALSE(stick.Read(120));
}

TEST(ComputerBatting, WishesBecomeRunsThatAShotCanGive) {
    const ChaseState behind{.currentRunRate = 4, .requiredRunRate = 9};
    // A side behind the rate gets its wish fitted to a shot's usual yield: below zero becomes 0, 3
    // drops to 2, 5 rises to 6, and larger wishes stop at 6.
    for (const auto& [wish, runs] : {std::pair{-99, 0}, {1, 1}, {3, 2}, {4, 4}, {5, 6}, {11, 6}}) {
        EXPECT_EQ(TemperRuns(wish, behind), runs);
    }
    base::Random().Script({1});
    // With the required rate already met, the wish of 6 is not kept and the draw of 1 leaves a
    // single.
    EXPECT_EQ(TemperRuns(6, {.currentRunRate = 9, .requiredRunRate = 9}), 1);
    base::Random().Script({3});
    EXPECT_EQ(TemperRuns(4, {4, 9, true, 2}), 0);
}

TEST(ComputerBatting, AwkwardBallsHaveSetAnswers) {
    EXPECT_EQ(PlanShot(0, {.length = Yorker, .pitchX = 0.5f}, false).angle, 0);
    EXPECT_EQ(PlanShot(1, {.length = Full, .pitchX = 0.4f}, true).angle, 220);
    // A good-length spinner after three bouncers brings the batsman down the track, with a lofted
    // shot at the fixed hook angle.
    const PlannedShot charge = PlanShot(2, {.length = Good, .isSpin = true, .bouncersThisOver = 3}, false);
    EXPECT_EQ(charge.playType, PlayType::Loft_DownTheTrackOn);
    EXPECT_EQ(charge.angle, HOOK_ANGLE);
    EXPECT_TRUE(charge.isLoft);
    // Spin is played by where it ends up.
    EXPECT_GE(PlanShot(4, {.length = Good, .isSpin = true, .pitchX = 3, .targetX = -3}, false).angle, 240);
}

TEST(ComputerBatting, TheLastBallIsHitForWhatIsNeeded) {
    // One ball is left, so the wish of 3 gives way to the runs needed, raised to the next scoring
    // shot: 3 becomes 4 and 5 becomes 6. With nothing needed the wish stands.
    for (const auto& [needed, runs] : {std::pair{1, 1}, {2, 2}, {3, 4}, {5, 6}, {0, 3}}) {
        EXPECT_EQ(InfluenceRuns(3, {.totalOvers = 2, .ballsRemaining = 1, .runsNeeded = needed}), runs);
    }
}

TEST(ComputerBatting, BothRatesDrawTheirWholeRowThenAnswerOneColumn) {
    // The row's draws come back as 1 to 6, left to right; 99 is the draw after the row.
    const struct {
        // A 7-over match has no column of its own, and the two rates then part: risk answers from
        // column 5 and shame from column 6.
        int format, overs, riskColumn, shameColumn;
    } CASES[] = {{GameData::TEST, 20, 1, 1},
                 {1, 2, 2, 2},
                 {1, 5, 3, 3},
                 {1, 10, 4, 4},
                 {1, 20, 5, 5},
                 {1, 50, 6, 6},
                 {1, 7, 5, 6}};
    for (const auto& each : CASES) {
        for (int difficulty = GameData::DIFF_EASY; difficulty <= GameData::DIFF_HARD; ++difficulty) {
            base::Random().Script({1, 2, 3, 4, 5, 6, 99});
            EXPECT_EQ(GetRiskRunRateForTotalOvers(each.format, each.overs, difficulty), each.riskColumn)
                << each.overs << " overs, difficulty " << difficulty;
            // Drawing 99 here proves that exactly six draws were taken before it. A change that
            // drew only the wanted column would shift the draws that follow it.
            EXPECT_EQ(base::RandomInt(0, 100), 99);
            base::Random().Script({1, 2, 3, 4, 5, 6, 99});
            EXPECT_EQ(GetShameRunRate(each.format, each.overs, difficulty), each.shameColumn)
                << each.overs << " overs, difficulty " << difficulty;
            EXPECT_EQ(base::RandomInt(0, 100), 99);
        }
    }
    // An unknown difficulty answers 0 and takes no draw, so the 99 is still waiting.
    base::Random().Script({99});
    EXPECT_EQ(GetRiskRunRateForTotalOvers(1, 20, 4), 0);
    EXPECT_EQ(base::RandomInt(0, 100), 99);
}

TEST(ComputerBatting, AHardSideThatMustTakeRisksSkipsOneDrawThenSlogs) {
    const InningsState slogging{
        .difficulty = GameData::DIFF_HARD, .ballsRemaining = 12, .runsNeeded = 30, .mustTakeRisks = true};
    // The 3 is the draw that is skipped; the second decides. From 51 to 75 it gives a four, and on
    // either side of that, as at 50 and 76, a six.
    for (const auto& [draw, runs] : {std::pair{51, 4}, {75, 4}, {50, 6}, {76, 6}}) {
        // The cast is needed because a braced list does not accept an int variable where a double
        // is wanted.
        base::Random().Script({3, double(draw)});
        EXPECT_EQ(InfluenceRuns(1, slogging), runs) << draw;
    }
}

TEST(ComputerBatting, TheShameRateIsDrawnFromItsOwnColumnOfTheDifficulty) {
    const struct {
        int format, overs, difficulty;
        float low, high;
        bool isWhole;
    } CASES[] = {{GameData::TEST, 50, 1, 1, 1, true},
                 {1, 2, 1, 1, 6, false},
                 {1, 50, 1, 1, 4.5f, false},
                 {1, 10, 2, 1, 4, true},
                 {1, 5, 2, 1, 5.5f, false},
                 {1, 50, 2, 1, 3, true},
                 {1, 20, 3, 1, 4, true},
                 {1, 50, 3, 1, 4, false}};
    for (const auto& each : CASES) {
        // These draws are not scripted. Repeating them shows that the rate keeps within its
        // bounds, and that rows marked whole give no fractions.
        for (int draw = 0; draw < 200; ++draw) {
            const float rate = GetShameRunRate(each.format, each.overs, each.difficulty);
            ASSERT_GE(rate, each.low) << each.overs << " overs, difficulty " << each.difficulty;
            ASSERT_LE(rate, each.high) << each.overs << " overs, difficulty " << each.difficulty;
            if (each.isWhole) ASSERT_EQ(rate, std::floor(rate));
        }
    }
    EXPECT_EQ(GetShameRunRate(1, 20, 4), 0);
}

}  // namespace
}  // namespace game
