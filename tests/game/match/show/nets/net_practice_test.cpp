// The nets: the rules of timing, shots, results and bowlers by table, and the scene played through, in
// both roles.
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "game/match/play/batting/shot_table.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/bowling/bowling_strategy.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/shot_paths.h"
#include "game/match/show/nets/net_practice_ai_batsman.h"
#include "game/match/show/nets/net_practice_batsman.h"
#include "game/match/show/nets/net_practice_batting_controller.h"
#include "game/match/show/nets/net_practice_bowler.h"
#include "game/match/show/nets/net_practice_bowling_controller.h"
#include "game/match/show/nets/net_practice_manager.h"
#include "game/match/show/nets/net_practice_strike_controller.h"
#include "game/match/show/stages/test_bowling.h"
#include "support/menu_test.h"

namespace game {
namespace {

TEST(NetPracticeRules, TimingRunsByTheSquaredDistanceWithStrictBounds) {
    const struct {
        bool inFront;
        float sqrDistance;
        ActionTime expected;
    } cases[] = {
        {true, 20000, ActionTime::TooEarly}, {true, 15000, ActionTime::TooEarly},
        {true, 14999, ActionTime::Early},    {true, 13000, ActionTime::Early},
        {true, 12999, ActionTime::Good},     {true, 10000, ActionTime::Good},
        {true, 9999, ActionTime::Perfect},   {true, 1000, ActionTime::Perfect},
        {true, 999, ActionTime::Late},       {false, 5000, ActionTime::TooLate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetPracticeTiming(c.inFront, c.sqrDistance), c.expected)
            << c.sqrDistance << " " << c.inFront;
}

TEST(NetPracticeRules, BannersAsWrittenAndNoneForQuietResults) {
    using enum StrikeResult;
    const std::pair<StrikeResult, const char*> cases[] = {
        {bp_bowled, "InsideEdge!"},
        {bp_nick, "Nick!"},
        {bp_close, "Close!"},
        {bp1_rolling, "1 Runs"},
        {bp2_rolling, "2 Runs"},
        {bp4_twobounce, "4 Runs"},
        {bp6_tower, "6 Runs"},
        {bpCatch_infield, "Caught!"},
        {bpCatch_outfield, "Caught!"},
        {bpCatch_slip, "Slip!"},
        {bp1_onebounce, ""},
        {bp3_rolling, ""},
        {bp0_defense, ""},
        {bpCatch_keeper, ""},
        {bpCatch_bowler, ""},
        {bp1_loft, ""},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(NetPracticeResultText(result).value_or(""), text) << static_cast<int>(result);
}

TEST(NetPracticeRules, ShotNamesAndWhichKindsAreLofted) {
    EXPECT_EQ(NetPracticeShotName(PlayType::None), std::nullopt);
    const std::pair<int, const char*> names[] = {
        {1, "Front Foot Defence"},
        {25, "Front Foot Defence"},
        {9, "Cover Drive"},
        {24, "Lofted Straight Drive"},
        {46, "Lofted Third Man Glance"},
        {53, "Unorthodox Loft Shot Brelton long on"},
    };
    for (const auto& [value, name] : names)
        EXPECT_EQ(NetPracticeShotName(static_cast<PlayType>(value)).value_or(""), name) << value;
    const std::pair<int, bool> lofted[] = {{23, false}, {24, true}, {46, true}, {47, false}, {53, false}};
    for (const auto& [value, isLoft] : lofted)
        EXPECT_EQ(NetPracticeBattingController::IsLoftDrive(static_cast<PlayType>(value)), isLoft) << value;
}

TEST(NetPracticeRules, ALeftHandersSwipeReadsTheTableMirrored) {
    const std::vector<Shot> table = {
        {0, 90, {{BallLength::Good, PlayType::Stroke_LegGlance, PlayType::Loft_Scoop}}},
        {270, 360, {{BallLength::Good, PlayType::Stroke_CoverDrive, PlayType::Loft_LoftedOffDrive}}},
    };
    EXPECT_EQ(NetPracticePlayType(table, 45, BallLength::Good, false, false), PlayType::Stroke_LegGlance);
    EXPECT_EQ(NetPracticePlayType(table, 45, BallLength::Good, true, true), PlayType::Loft_LoftedOffDrive);
    // No row for the length, or for the angle: the nets have no defence to fall back on.
    EXPECT_EQ(NetPracticePlayType(table, 45, BallLength::Short, false, false), PlayType::None);
    EXPECT_EQ(NetPracticePlayType(table, 180, BallLength::Good, false, false), PlayType::None);
}

TEST(NetPracticeRules, ThePickersWordsChooseTheStyle) {
    using enum BowlingType;
    EXPECT_EQ(NetPracticeBowlingTypeOf("Right", "OffSpin"), RightArmOffSpin);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Left", "Fast"), LeftArmFast);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Left", "MediumFast"), LeftArmMediumFast);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Right", "LegSpin"), RightArmLegSpin);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Both", "Fast"), std::nullopt);
    EXPECT_EQ(NetPracticeBowlingTypeOf("Right", "Seam"), std::nullopt);
    EXPECT_EQ(NoBallRuleOf(RightArmFast).chance, 10);
    EXPECT_EQ(NoBallRuleOf(LeftArmLegSpin).chance, 20);
}

TEST(NetPracticeRules, EveryResultTheTableGivesHasPathsAndEveryInsideEdgeHitsTheStumps) {
    std::vector<ShotDestinationHolder> holders = MakeShotDestinations();
    std::vector<BallPath> own;
    const std::vector<ResultTarget> targets = NetPracticeResultTargets(holders, own);
    for (int value = 0; value <= static_cast<int>(StrikeResult::bp0_loft); ++value) {
        const auto result = static_cast<StrikeResult>(value);
        if (result == StrikeResult::bp_none || result == StrikeResult::bp_unconnected ||
            result == StrikeResult::bp_bodyhit)
            continue;
        const auto entry = std::ranges::find(targets, result, &ResultTarget::result);
        ASSERT_NE(entry, targets.end()) << value;
        EXPECT_FALSE(entry->targets.empty()) << value;
    }
    for (const BallPath& path : own) EXPECT_NEAR(path.getWayPointTargetAtPosition(0).z, 100.75f, 0.01f);
}

class NetPractice : public support::MenuTest {
protected:
    const NetPracticeScene& nets = CurrentNets();

    void Open() {
        ReachHome();
        engine::Scenes::Load("NetPracticeScene");
        ASSERT_TRUE(RunUntil([&] { return CanTap("nets/selector/panel/body/content/ok"); }));
        RunFor(1);
    }
    NetPracticeBatsman& Batsman() const { return *nets.battingController->Striker(); }
};

TEST_F(NetPractice, TheFirstChoiceIsARightArmOffSpinnerFromTheLeftToARightHander) {
    Open();
    EXPECT_EQ(engine::Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    Tap("nets/selector/panel/body/content/ok");
    const NetPracticeBowler& bowler = *nets.bowlingController->parts.bowler;
    EXPECT_EQ(bowler.GetBowling()->GetBowlingType(), BowlingType::RightArmOffSpin);
    EXPECT_EQ(nets.bowlingController->GetBowlingSide(), BowlingSide::Left);
    EXPECT_FALSE(Batsman().IsLeftHand());
    EXPECT_GE(bowler.BallReleaseTime(), 1.0f);
    EXPECT_TRUE(bowler.IsReleasing()) << "the first ball starts at once";
}

TEST_F(NetPractice, UnplayedBallsFollowEachOtherTwoSecondsAfterTheDetector) {
    Open();
    Tap("nets/selector/panel/body/content/ok");
    const int first = nets.manager->Balls();
    RunFor(40);
    const int balls = nets.manager->Balls() - first;
    EXPECT_GE(balls, 6);
    EXPECT_LE(balls, 14);
}

TEST_F(NetPractice, TheComputerBatsOnlyTheBallsTheUserBowlsAndThePickerGoesWhenTheRoleChanges) {
    Open();
    Tap("bowlingToggle");
    Tap("nets/selector/panel/body/content/ok");
    ASSERT_TRUE(RunUntil([&] { return CanTap("variations/option0"); }));
    const BowlingOptionSelector& picker = *nets.bowlingController->parts.bowlingOptionSelector;
    EXPECT_EQ(picker.BowlingOptions().size(),
              nets.bowlingController->GetLastBowling()->GetBowlingOptions().size());
    EXPECT_TRUE(Batsman().AI()->IsAutoPlay());

    // Back to batting while a delivery is being chosen: nothing of the choice stays live.
    nets.manager->OnPauseClicked();
    Tap("pauseMenu/selector");
    RunFor(1);
    Tap("battingToggle");
    Tap("nets/selector/panel/body/content/ok");
    Tap("pauseMenu/resume");
    EXPECT_FALSE(picker.IsShown());
    EXPECT_FALSE(CanTap("variations/option0"));
    EXPECT_FALSE(Batsman().AI()->IsAutoPlay());
    for (int ball = nets.manager->Balls(); nets.manager->Balls() < ball + 50;) {
        RunFor(0.5f);
        EXPECT_FALSE(Batsman().IsBallPlayed()) << "nobody swiped";
    }
}

TEST_F(NetPractice, WhileThePlayerBatsEachShotButtonPlaysOneShotToItsSide) {
    Open();
    Tap("nets/selector/panel/body/content/ok");
    // A right-hander seen from behind: his leg side is to the left of the screen.
    const std::pair<const char*, const char*> CASES[] = {{"leftButton", "ON DRIVE"},
                                                         {"rightButton", "COVER DRIVE"}};
    for (const auto& [button, shot] : CASES) {
        ASSERT_TRUE(RunUntil([&] { return nets.battingController->IsBallDelivered(); }, 10)) << button;
        ASSERT_TRUE(CanTap(std::string("battingControls/") + button));
        TapAt(OnScreen(button)->rect.Center());
        EXPECT_EQ(TextOf("showResult/msg"), shot) << button;
        EXPECT_TRUE(Batsman().IsBallPlayed()) << button;
        ASSERT_TRUE(RunUntil([&] { return !nets.battingController->IsBallDelivered(); }, 10)) << button;
    }

    nets.manager->OnPauseClicked();
    Tap("pauseMenu/selector");
    Tap("bowlingToggle");
    Tap("nets/selector/panel/body/content/ok");
    Tap("pauseMenu/resume");
    EXPECT_FALSE(CanTap("battingControls/leftButton")) << "the computer bats";
}

TEST_F(NetPractice, TheBackKeyPausesStepsOutOfThePickerAndResumes) {
    Open();
    PressBack();
    EXPECT_TRUE(CanTap("nets/selector/panel/body/content/ok")) << "the first choice has nothing behind it";
    Tap("nets/selector/panel/body/content/ok");
    PressBack();
    EXPECT_TRUE(CanTap("pauseMenu/resume"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    Tap("pauseMenu/selector");
    Tap("bowlingToggle");
    PressBack();
    EXPECT_FALSE(OnScreen("nets/selector/panel/body/content/ok"));
    EXPECT_TRUE(CanTap("pauseMenu/resume"));
    EXPECT_FALSE(Batsman().AI()->IsAutoPlay()) << "nothing was chosen";
    PressBack();
    EXPECT_FALSE(OnScreen("pauseMenu/resume"));
    EXPECT_EQ(engine::Time::Scale(), GameData::DEFAULT_TIME_SCALE);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class BowlingHarness : public support::MenuTest {
protected:
    Ref<TestBowling> Open() {
        ReachHome();
        engine::Scenes::Load("TestBowling");
        EXPECT_TRUE(RunUntil([] { return CanTap("test"); }));
        RunFor(0.5f);
        return engine::FindAllOfType<TestBowling>().front();
    }
};

TEST_F(BowlingHarness, TheTesterKeeperTakesTheBallAtTheLabelledPoint) {
    const Ref<TestBowling> harness = Open();
    Tap("test");
    ASSERT_FALSE(harness->directions.empty());
    const Ref<Node> point = harness->directions.at(TestBowling::Directions::Straight);
    Ball& ball = harness->GetBall();
    ASSERT_TRUE(RunUntil([&] { return ball.IsHolded(); }, 5));
    EXPECT_LT(glm::distance(ball.Position(), point->Position()), 4)
        << "the glove meets the ball at its point";
}

TEST_F(BowlingHarness, ALengthWithoutPointsBowlsNothing) {
    const Ref<TestBowling> harness = Open();
    for (const Ref<Node>& holder : harness->pointsHolder) {
        for (const Ref<Node>& point : holder->Children()) point->Destroy();
    }
    RunFor(0.1f);
    Tap("test");
    EXPECT_TRUE(harness->directions.empty());
    EXPECT_TRUE(harness->GetBall().IsStopped());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Two hundred balls in each role, as the figures of the nets are measured.
class NetPracticeFigures : public NetPractice {
protected:
    void Choose(bool userBowls) {
        Open();
        if (userBowls) Tap("bowlingToggle");
        Tap("bowlingStyleFastToggle");
        Tap("nets/selector/panel/body/content/ok");
    }
};

TEST_F(NetPracticeFigures, TwoHundredComputerBallsOverstepAboutOneInTen) {
    Choose(false);
    const int first = nets.manager->Balls();
    ASSERT_TRUE(RunUntil([&] { return nets.manager->Balls() >= first + 200; }, 2000));
    EXPECT_GE(nets.manager->NoBalls(), 12);
    EXPECT_LE(nets.manager->NoBalls(), 29);
    EXPECT_FALSE(Batsman().IsBallPlayed());
}

TEST_F(NetPracticeFigures, TheComputerBatsmanPlaysOnlyAtPerfectThroughTwoHundredDeliveries) {
    Choose(true);
    NetPracticeBowlingController& bowling = *nets.bowlingController;
    int played = 0;
    for (int ball = 0; ball < 200; ++ball) {
        ASSERT_TRUE(
            RunUntil([&] { return nets.bowlingController->parts.bowlingOptionSelector->IsShown(); }, 10))
            << "ball " << ball;
        bowling.BowlingOptionSelected(bowling.GetLastBowling()->GetBowlingOptions().front());
        bowling.ManualBowlingPitchAndDirectionSelected({0, 0.1f, 60}, PitchDirection::Straight);
        bowling.BowlingSpeed(0.8f, false);
        ASSERT_TRUE(RunUntil([&] { return nets.battingController->IsBallFaced(); }, 10)) << "ball " << ball;
        if (Batsman().IsBallPlayed()) {
            ++played;
            EXPECT_EQ(Batsman().GetSelectedShot().actionTime, ActionTime::Perfect);
        }
    }
    EXPECT_GT(played, 100);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(NetPractice, TheMeterHeldForOnePointSixSecondsBowlsALegalBallAtEightNinthsOfThePace) {
    Open();
    Tap("bowlingToggle");
    Tap("nets/selector/panel/body/content/ok");
    ASSERT_TRUE(RunUntil([&] { return CanTap("variations/option0"); }));
    NetPracticeBowlingController& bowling = *nets.bowlingController;
    Tap("variations/option0");
    bowling.ManualBowlingPitchAndDirectionSelected({0, 0.1f, 60}, PitchDirection::Straight);
    const Vec2 centre = engine::Application::screenSize / 2.0f;
    engine::Input::FeedPointerMove(centre);
    engine::Input::FeedPointerButton(true);
    RunFor(1.6f);
    engine::Input::FeedPointerButton(false);
    RunFrame();
    const BallSpeed expected = SpeedForRatio(bowling.GetLastBowling()->Style(), 0.8f / 0.9f);
    EXPECT_NEAR(bowling.GetLastBowling()->Speed(), expected.speed, 0.02f);
    EXPECT_TRUE(bowling.parts.bowler->IsReleasing());
    EXPECT_EQ(nets.manager->NoBalls(), 0);
}

}  // namespace
}  // namespace game
