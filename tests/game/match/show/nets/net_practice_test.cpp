// The nets played through, in both roles.
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/bowling/bowling_strategy.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/nets/net_practice_ai_batsman.h"
#include "game/match/play/nets/net_practice_batsman.h"
#include "game/match/play/nets/net_practice_batting_controller.h"
#include "game/match/play/nets/net_practice_bowler.h"
#include "game/match/play/nets/net_practice_bowling_controller.h"
#include "game/match/play/nets/net_practice_manager.h"
#include "game/match/play/nets/net_practice_strike_controller.h"
#include "support/menu_test.h"

namespace game {
namespace {

class NetPractice : public support::MenuTest {
protected:
    // The reference is taken when the fixture is constructed, before Open loads the scene, so its
    // controllers are to be used only once Open has returned.
    const NetPracticeScene& nets = CurrentNets();

    // Leaves the role and bowling selector open and tappable, with nothing confirmed yet. A failed
    // ASSERT in here returns from this helper only; the test that called it runs on with a failure
    // recorded.
    void Open() {
        ReachHome();
        engine::Scenes::Load("NetPracticeScene");
        ASSERT_TRUE(RunUntil([&] { return CanTap("nets/selector/panel/body/content/ok"); }));
        RunFor(1);
    }
    /// The user bowls, and is offered his deliveries.
    void OpenToBowl() {
        // The toggle alone changes nothing in play: the role is taken up when OK is tapped, so the
        // two taps must keep this order. The wait ends when the first delivery option can be
        // tapped.
        Open();
        Tap("bowlingToggle");
        Tap("nets/selector/panel/body/content/ok");
        ASSERT_TRUE(RunUntil([&] { return CanTap("variations/option0"); }));
    }
    // Asks the batting controller for its striker on each call, so no test holds on to a batsman
    // across a change of role.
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
    // Whoever the last duel was against, the nets' bowler plays for the side they name.
    EXPECT_EQ(bowler.node->Get<Figure>()->CurrentKit().team, NetPracticeManager::BOWLING_SIDE);
}

// Between 6 and 14 balls in 40 seconds means one ball every 2.9 to 6.7 seconds. The range leaves
// room for deliveries of different pace and run-up.
TEST_F(NetPractice, UnplayedBallsFollowEachOtherTwoSecondsAfterTheDetector) {
    Open();
    Tap("nets/selector/panel/body/content/ok");
    // The first ball starts as soon as OK is tapped, so the count is taken here and subtracted,
    // leaving just the balls that came within the 40 seconds.
    const int first = nets.manager->Balls();
    RunFor(40);
    const int balls = nets.manager->Balls() - first;
    EXPECT_GE(balls, 6);
    EXPECT_LE(balls, 14);
}

TEST_F(NetPractice, TheComputerBatsOnlyTheBallsTheUserBowlsAndThePickerGoesWhenTheRoleChanges) {
    OpenToBowl();
    // Held by reference across the change of role, so that the same picker can be asked further
    // down whether it is still shown.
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
    // The starting count is kept in the loop variable and never advanced, so the loop runs until
    // fifty more balls have been bowled. The batsman is looked at every half second because the
    // computer's play, if left on, could show at any of them.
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
        // A shot button has a ball to play only while one is on its way, so each case first waits
        // for a delivery, for at most 10 seconds.
        ASSERT_TRUE(RunUntil([&] { return nets.battingController->IsBallDelivered(); }, 10)) << button;
        ASSERT_TRUE(CanTap(std::string("battingControls/") + button));
        TapAt(OnScreen(button)->rect.Center());
        EXPECT_EQ(TextOf("showResult/msg"), shot) << button;
        EXPECT_TRUE(Batsman().IsBallPlayed()) << button;
        // Without this wait the next case would find the same ball still delivered and would tap
        // its button at a ball already played.
        ASSERT_TRUE(RunUntil([&] { return !nets.battingController->IsBallDelivered(); }, 10)) << button;
    }

    nets.manager->OnPauseClicked();
    Tap("pauseMenu/selector");
    Tap("bowlingToggle");
    Tap("nets/selector/panel/body/content/ok");
    Tap("pauseMenu/resume");
    EXPECT_FALSE(CanTap("battingControls/leftButton")) << "the computer bats";
}

// Each gesture is made while a ball is on its way, the one time when a stray touch could be taken
// for a shot. After it the ball must be unplayed and time must run at its default rate. The swipe
// at the end shows that a real shot still gets through under the same conditions.
TEST_F(NetPractice, DuringADeliveryOnlyASwipeOrAShotButtonPlaysAShot) {
    Open();
    Tap("nets/selector/panel/body/content/ok");
    NetPracticeBattingController& batting = *nets.battingController;
    const Vec2 screen = engine::Application::screenSize;
    // A point well inside the screen, used both for the plain tap and as the start of the swipes.
    // Screen y grows upwards, so a swipe that adds 0.3 of the height goes from 0.6 to 0.9 and
    // stays on the screen.
    const Vec2 ground{screen.x * 0.62f, screen.y * 0.6f};
    // Waits for the present ball to end and then for the next to be delivered. With the second
    // wait alone, a ball already half way down the pitch would do, and it might be over before the
    // gesture was finished. If no ball is on its way, the first wait is over at once.
    const auto nextDelivery = [&] {
        return RunUntil([&] { return !batting.IsBallDelivered(); }, 10) &&
               RunUntil([&] { return batting.IsBallDelivered(); }, 10);
    };
    // The extra frame after the tap lets play go on before the caller looks at the batsman. The
    // ASSERT returns from this lambda only, so a missing button fails the test without stopping
    // the gesture that called it.
    const auto resume = [&] {
        ASSERT_TRUE(CanTap("pauseMenu/resume"));
        TapAt(OnScreen("pauseMenu/resume")->rect.Center());
        RunFrame();
    };

    const struct {
        const char* what;
        std::function<void()> gesture;
    } CASES[] = {
        {"a tap on the pause button, then one on RESUME",
         [&] {
             TapAt(OnScreen("netsHud/pause")->rect.Center());
             resume();
         }},
        {"a press on the pause button that slides off it down the screen",
         [&] {
             const Vec2 pause = OnScreen("netsHud/pause")->rect.Center();
             // The press begins on the button and ends 0.3 of the screen height below it. It must
             // count neither as a click that pauses nor as a swipe that plays a shot.
             Drag(pause, pause - Vec2(0, screen.y * 0.3f));
         }},
        {"a tap on the loft switch", [&] { TapAt(OnScreen("loftToggle")->rect.Center()); }},
        {"a tap on the ground", [&] { TapAt(ground); }},
        {"the back key, and then under the pause menu an arrow key and a swipe",
         [&] {
             // The arrow key and the swipe come while the pause menu is up. The batsman is looked
             // at only after play has resumed, so a shot held back until then would be caught as
             // well as one played at once.
             Press(engine::BACK_KEY);
             Press(engine::Key::Left);
             Drag(ground, ground + Vec2(0, screen.y * 0.3f));
             resume();
         }},
    };
    for (const auto& [what, gesture] : CASES) {
        ASSERT_TRUE(nextDelivery()) << what;
        gesture();
        RunFrame();
        EXPECT_FALSE(Batsman().IsBallPlayed()) << what;
        // Catches a pause that was left on: for the slide off the button it shows that the game
        // never stayed paused, and for the cases that do pause it shows that RESUME undid it.
        EXPECT_EQ(engine::Time::Scale(), GameData::DEFAULT_TIME_SCALE) << what;
    }

    // The counterpart to the cases above: had swipes stopped working altogether, all of those
    // would still pass.
    ASSERT_TRUE(nextDelivery());
    Drag(ground, ground + Vec2(0, screen.y * 0.3f));
    EXPECT_TRUE(Batsman().IsBallPlayed()) << "a swipe up the ground is a shot";
    EXPECT_EQ(TextOf("showResult/msg"), "STRAIGHT DRIVE");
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
    // The toggle is switched but OK is never tapped, so stepping back must drop the choice. That
    // the computer is still not batting, checked below, proves it.
    Tap("bowlingToggle");
    PressBack();
    EXPECT_FALSE(OnScreen("nets/selector/panel/body/content/ok"));
    EXPECT_TRUE(CanTap("pauseMenu/resume"));
    EXPECT_FALSE(Batsman().AI()->IsAutoPlay()) << "nothing was chosen";
    // The picker is closed by now, so this press acts on the pause menu and resumes play, bringing
    // the time scale from 0 back to its default.
    PressBack();
    EXPECT_FALSE(OnScreen("pauseMenu/resume"));
    EXPECT_EQ(engine::Time::Scale(), GameData::DEFAULT_TIME_SCALE);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Two hundred balls in each role, as the figures of the nets are measured.
class NetPracticeFigures : public NetPractice {
protected:
    // The toggles are set before OK, which confirms them together. When the user bats, the role is
    // left alone, since the selector opens with batting chosen.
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
    // The limit of 2000 seconds allows ten seconds a ball.
    ASSERT_TRUE(RunUntil([&] { return nets.manager->Balls() >= first + 200; }, 2000));
    // One in ten of 200 balls is 20, with a standard deviation of about 4.2, so 12 to 29 is
    // roughly two deviations either way.
    EXPECT_GE(nets.manager->NoBalls(), 12);
    EXPECT_LE(nets.manager->NoBalls(), 29);
    EXPECT_FALSE(Batsman().IsBallPlayed());
}

// Bowls 200 balls by calling the bowling controller directly, in the order a user would go:
// option, then pitch and direction, then speed. The picker must be shown before each round begins,
// since that is when the nets are ready for a new choice.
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
        // The shot is examined only once the ball has been faced; any sooner, a ball yet to be
        // played would be counted as left alone.
        ASSERT_TRUE(RunUntil([&] { return nets.battingController->IsBallFaced(); }, 10)) << "ball " << ball;
        if (Batsman().IsBallPlayed()) {
            ++played;
            EXPECT_EQ(Batsman().GetSelectedShot().actionTime, ActionTime::Perfect);
        }
    }
    // The timing check inside the loop runs only for balls that were played. Without this count, a
    // computer batsman who never played at all would pass.
    EXPECT_GT(played, 100);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The pace is set here through real pointer input, where the 200-ball test hands the speed
// straight to the controller. Option and pitch must be settled first, because the meter is the
// last step before the ball.
TEST_F(NetPractice, TheMeterHeldForOnePointSixSecondsBowlsALegalBallAtEightNinthsOfThePace) {
    OpenToBowl();
    NetPracticeBowlingController& bowling = *nets.bowlingController;
    Tap("variations/option0");
    bowling.ManualBowlingPitchAndDirectionSelected({0, 0.1f, 60}, PitchDirection::Straight);
    const Vec2 centre = engine::Application::screenSize / 2.0f;
    // The pointer is placed before the button goes down, so the press begins at the middle of the
    // screen. The frame run after the release lets the controller see it and start the ball.
    engine::Input::FeedPointerMove(centre);
    engine::Input::FeedPointerButton(true);
    RunFor(1.6f);
    engine::Input::FeedPointerButton(false);
    RunFrame();
    // The hold of 1.6 seconds stands for 0.8 on the meter, and 0.8 / 0.9 is 0.889, the eight
    // ninths of the test's name. The expected speed also depends on the bowling style, so it is
    // worked out from the delivery just bowled.
    const BallSpeed expected = SpeedForRatio(bowling.GetLastBowling()->Style(), 0.8f / 0.9f);
    EXPECT_NEAR(bowling.GetLastBowling()->Speed(), expected.speed, 0.02f);
    EXPECT_TRUE(bowling.parts.bowler->IsReleasing());
    EXPECT_EQ(nets.manager->NoBalls(), 0);
}

}  // namespace
}  // namespace game
