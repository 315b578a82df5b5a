/*
 * Runs the batting and bowling tutorials in loaded matches, and also puts recorders in their place
 * to see what they are told. One fixture sets the lesson stage and follows the batting lesson from
 * prompt to prompt; its freezes show as a time scale of 0 and a swing ends the one before the
 * shot. The other works on the tutorial controller, which passes the steps of a ball to the
 * tutorial of the side the user plays. The controller shares three stored preferences with the
 * match and the settings menu, the switch itself and one "seen" mark for each side, so tests that
 * depend on them set them first.
 */
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/hud/batting_tutorial.h"
#include "game/match/show/hud/bowling_tutorial.h"
#include "game/match/show/hud/fielding_profile_selector.h"
#include "game/match/show/hud/pause_menu.h"
#include "game/match/show/hud/tutorial_controller.h"
#include "game/match/show/stages/stage_director.h"
#include "support/match_test.h"

namespace game {
namespace {

// Sets the lesson stage right after loading and runs one frame, so the stage is in force before a
// test waits for its first ball.
class LessonStage : public support::MatchTest {
protected:
    LessonStage() {
        Load({.format = GameData::ASIA_CUP, .overs = 2});
        StageDirector::OnTheGround()->SetStage(Stage::Lesson);
        RunFrame();
    }

    // Looks the tutorial up through the scene on each call instead of keeping a reference. A match
    // must have been loaded, since the pointers are followed without a test.
    BattingTutorial& Lesson() const { return *scene.tutorialController->GetBattingTutorial(); }

    /// The loft prompt rings the on-screen stick's LOFT button, which shows only when the player chose the
    /// stick. The duel scores from the shot alone and shows no run button, so the run prompt rings nothing.
    void PlayToTheRunPrompt(bool stick) {
        // Stored before the first ball is awaited, so the choice of controls is in place well
        // before the loft prompt appears.
        Preferences::SetInt(GameData::PREFS_JOYSTICK_CONTROL, stick ? 1 : 0);
        ASSERT_TRUE(AwaitNextBall());
        ASSERT_TRUE(RunUntil([&] { return Lesson().IsFrozenForSwipe(); }, 30));
        // The lesson holds the ball until this swing, and the loft prompt follows from it.
        Press(WithTheLine());
        ASSERT_TRUE(RunUntil([&] { return Lesson().Prompt() == BattingTutorial::LOFT_SELECTION_TEXT; }, 10));
        // Only what is shown can be found by name.
        const Ref<Node> ring = FindNamed("ring");
        const Ref<Node> loft = FindNamed("loft");
        EXPECT_EQ(static_cast<bool>(ring), stick);
        EXPECT_EQ(static_cast<bool>(loft), stick);
        // A missing ring or button has been reported by the expectations above, which do not stop
        // the test, so the guard keeps a null reference from being followed.
        if (ring && loft) {
            const Rect around = ring->Require<Widget>()->ScreenRect();
            const Rect button = loft->Require<Widget>()->ScreenRect();
            // The far corner is tested one pixel further in, so a button that ends flush with the
            // ring still counts as inside it.
            EXPECT_TRUE(around.Contains(button.min) && around.Contains(button.max - Vec2(1)));
        }
        ASSERT_TRUE(RunUntil([&] { return Lesson().Prompt() == BattingTutorial::RUN_TEXT; }, 30));
        EXPECT_FALSE(FindNamed("ring"));
    }
};

TEST_F(LessonStage, EachStepHoldsTheGameUntilItsTimeIsUpOrATap) {
    ASSERT_TRUE(AwaitNextBall());
    RunFrame();
    EXPECT_TRUE(scene.tutorialController->IsTutorialEnabled());
    EXPECT_EQ(Lesson().Prompt(), BattingTutorial::MOVE_STRIKER_TEXT);
    const float ready = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() == 0; }, 5));
    EXPECT_NEAR(Time::Now() - ready, BattingTutorial::INITIAL_DELAY, 0.05f) << "the run-up has begun";
    // Ten seconds counted in frames of the first frame's step, which the time scale of 1.1 lengthened.
    float held = 0;
    // Game time stands still while the scale is 0, so the wait is summed from the frame lengths.
    // The comma expression adds a frame and then yields false, which keeps the loop going until
    // the scale changes.
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() != 0 || (held += frameTime, false); }, 30));
    // 10 / 1.1 is about 9.09, so a hold between 8.99 and 9.19 passes.
    EXPECT_NEAR(held, 10 / 1.1f, 0.1f);
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);

    // The second hold differs from the first: a swing ends it here, not the passing of time.
    ASSERT_TRUE(RunUntil([&] { return Lesson().IsFrozenForSwipe(); }, 10));
    EXPECT_EQ(Lesson().Prompt(), BattingTutorial::BALL_DELIVERED_TEXT);
    EXPECT_EQ(Time::Scale(), 0);
    Press(WithTheLine());
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    // The verdict is read after the ball has left its delivered state, once the held swing has
    // been carried out.
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }, 5));
    EXPECT_EQ(TextOf("verdict"), "PERFECT");
}

TEST_F(LessonStage, ThePromptStandsClearOfTheConfidencePanelAndItsHintReadsAsALabel) {
    // The screen size is static and outlives this test, so the size found here is put back at the
    // end.
    const Vec2 window = Application::screenSize;
    ASSERT_TRUE(AwaitNextBall());
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() == 0; }, 5)) << "the first step holds the game";
    // The sizes run from narrow to wide: 4:3, 16:9 and about 2.37:1. A prompt that clears the
    // panel in one of them could still cover it in another.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1080)}) {
        Application::FitScreenTo(size);
        // One frame lets the layout follow the new size before its areas are read.
        RunFrame();
        const auto hint = OnScreen("lesson/tapHint");
        ASSERT_TRUE(hint) << size.x;
        EXPECT_GE(hint->textSize, 34) << size.x;
        const Area prompt = FindNamed("prompt")->Require<Widget>()->CanvasArea();
        const Area confidence = FindNamed("confidence")->Require<Widget>()->CanvasArea();
        EXPECT_FALSE(prompt.Overlaps(confidence)) << size.x << "x" << size.y;
    }
    Application::FitScreenTo(window);
}

TEST_F(LessonStage, ASwingBeforeTheBallArrivesIsToldOffAndPlayedLate) {
    ASSERT_TRUE(AwaitRelease());
    // Swings right at the release, before the lesson has frozen the ball. The same press made
    // during the freeze is the one that earns PERFECT.
    Press(WithTheLine());
    ASSERT_TRUE(RunUntil([&] { return Lesson().Prompt() == BattingTutorial::SHOT_TOO_EARLY_TEXT; }, 2));
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }, 5));
    EXPECT_EQ(TextOf("verdict"), "LATE");
    EXPECT_FALSE(Lesson().IsFrozenForSwipe()) << "no freeze once he has played";
}

TEST_F(LessonStage, WithThePauseMenuOpenNoShotIsPlayed) {
    ASSERT_TRUE(AwaitRelease());
    scene.pauseMenu->Show(true);
    // Asks the controller directly, with the ball in flight and no swing made, so nothing but the
    // answer changes.
    EXPECT_FALSE(scene.tutorialController->CanBatsmanPlayShot(PlayType::None, 0));
    scene.pauseMenu->Show(false);
}

TEST_F(LessonStage, WithTheOnScreenStickTheLoftPromptRingsItsLoftButton) {
    PlayToTheRunPrompt(true);
}

TEST_F(LessonStage, WithoutTheStickNoPromptRingsEmptyScreen) {
    PlayToTheRunPrompt(false);
}

// Gives the tutorial controller recorders in place of the two tutorials, so a test can see which
// side was told what, and in which order. A test has to install them with UsePlayers after
// loading, because the controller belongs to the loaded scene.
class TutorialSwitch : public support::MatchTest {
protected:
    /// Writes down what reaches it, tagged with its side, in the order it came.
    struct Recorder final : TutorialController::ITutorialPlayer {
        // Both recorders write to the same list, so the order of calls is kept across the sides.
        // The tag tells them apart, as in "B Reset" and "W Reset".
        Recorder(char side, std::vector<std::string>& calls) : side(side), calls(calls) {}

        void Initialize(bool enabled) override { Note(enabled ? "Initialize on" : "Initialize off"); }
        void StartPlay() override { Note("StartPlay"); }
        void Reset() override { Note("Reset"); }
        void EnableTutorial(bool) override { Note("EnableTutorial"); }
        // The bowler's choices are left unrecorded, so the list holds just the steps that the
        // tests count.
        void PlayerSelectedPitchAndDirection() override {}
        void PlayerSelectedBowlingSpeed() override {}
        void BowlerStartedBowling() override {}
        void PlayerSelectedBallToBowl() override {}
        void BallDelivered(Ball&) override { Note("BallDelivered"); }
        void BallPlayed() override { Note("BallPlayed"); }
        // Says yes to every shot, so the recorder does not hold back a batsman while the match
        // plays itself.
        bool CanBatsmanPlayShot(PlayType, float) override { return true; }

        void Note(std::string_view what) { calls.push_back(fmt::format("{} {}", side, what)); }

        char side;
        std::vector<std::string>& calls;
    };

    // Declared before the recorders, which hold a reference to it: members are destroyed in
    // reverse order, so the list outlives both.
    std::vector<std::string> calls;
    Recorder batting{'B', calls};
    Recorder bowling{'W', calls};
};

// The match tells the switch every step of every ball itself; a stage that held it on and passed the
// steps on as well would tell the tutorial twice.
TEST_F(TutorialSwitch, EachBallOfBothInningsReachesTheUsersSideOnceEvenWhenAStageHoldsTheSwitchOn) {
    Load({.format = GameData::TEST, .overs = 1, .teamType = "TEST"});
    // The switch is off and neither side has been seen. From this state the match has to turn the
    // switch on by itself, which is checked after the play.
    Preferences::SetInt(GameData::PREFS_TUTORIALS, 0);
    Preferences::SetInt(GameData::PREFS_TUTORIALS_BATTING, 0);
    Preferences::SetInt(GameData::PREFS_TUTORIALS_BOWLING, 0);
    // The recorders go in before the first ball is played, so the whole first innings is written
    // down.
    scene.tutorialController->UsePlayers(batting, bowling);
    StageDirector::OnTheGround()->SetStage(Stage::Lesson);

    // Both sides play themselves. The user took the bat as the match loaded, so there is no toss to answer.
    ASSERT_TRUE(
        PlayConfirming([&] { return Match().GetCurrentInnings() == MatchInnings::Second; }, 240, true, {}));
    // Worked out backwards from the second innings: if the user bowls now, he batted first, and
    // the first innings was told to the batting recorder 'B'.
    const char firstSide = Match().IsPlayerTeamBowling() ? 'B' : 'W';
    ASSERT_TRUE(PlayConfirming([&] { return Book().BallsComplete() == 3 || IsOver(); }, 120, true, {}));
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_TUTORIALS, 0), 1) << "an unseen side asks for them again";

    // One ball's calls run from its Reset to the next. Each ball is set up twice, since the stored switch
    // is now 1, and told each step once, to the side that the user plays.
    struct Ball {
        std::vector<std::string> calls;
    };
    std::vector<Ball> balls;
    for (const std::string& call : calls) {
        // Each Reset opens a new ball. Calls noted before the first Reset belong to no ball and
        // are dropped by the test for an empty list.
        if (call.ends_with(" Reset")) balls.emplace_back();
        if (!balls.empty()) balls.back().calls.push_back(call);
    }
    ASSERT_GE(balls.size(), 9u) << "six balls of the first innings and three of the second";
    int secondInnings = 0;
    for (const Ball& ball : balls) {
        // Each group begins with its Reset, so there is a first call, and its first letter is the
        // side's tag.
        const char side = ball.calls.front()[0];
        if (side != firstSide) ++secondInnings;
        // Counts whole strings with the side's tag, so a StartPlay sent to the other side would
        // leave this count at 0.
        const auto count = [&](std::string_view what) {
            return std::ranges::count(ball.calls, fmt::format("{} {}", side, what));
        };
        const std::string seen = fmt::format("{}", fmt::join(ball.calls, ", "));
        EXPECT_EQ(count("StartPlay"), 1) << seen;
        // At most one, not exactly one: the last group may be cut off when the run stops, before
        // its ball has been delivered or played.
        EXPECT_LE(count("BallDelivered"), 1) << seen;
        EXPECT_LE(count("BallPlayed"), 1) << seen;
        EXPECT_EQ(count("Initialize on"), 2) << seen;
    }
    EXPECT_GE(secondInnings, 3) << "the second innings teaches the other side";
    // Counted over the whole list for the side of the first innings, so a delivery told twice, or
    // told to the wrong side, would change the six.
    EXPECT_EQ(std::ranges::count(calls, fmt::format("{} BallDelivered", firstSide)), 6);
}

TEST_F(TutorialSwitch, AskingForTheTutorialsRecordsThemAsOffAndSeenAndAllowsEveryShot) {
    Load({.format = GameData::ASIA_CUP, .overs = 2});
    Preferences::SetInt(GameData::PREFS_TUTORIALS, 1);
    TutorialController& tutorials = *scene.tutorialController;
    // Before any innings has chosen a tutorial there is none to tell.
    tutorials.EnableTutorial(true);
    EXPECT_FALSE(tutorials.IsTutorialEnabled());
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_TUTORIALS, 1), 0);
    ASSERT_TRUE(AwaitNextBall());
    // Chooses the batting tutorial as the one to be told. Without such a choice the earlier call
    // could change the stored switch but mark no side as seen.
    tutorials.Inititalize(TeamRole::Batting);
    // Cleared just before the call, so the 1 read back below has to come from EnableTutorial.
    Preferences::SetInt(GameData::PREFS_TUTORIALS_BATTING, 0);
    tutorials.EnableTutorial(true);
    EXPECT_FALSE(tutorials.IsTutorialEnabled());
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_TUTORIALS_BATTING, 0), 1);
    EXPECT_TRUE(tutorials.CanBatsmanPlayShot(PlayType::None, 0));
    EXPECT_EQ(tutorials.GetBattingTutorial()->Prompt(), "") << "nothing is forwarded";
}

// Only the career and the live formats leave the stored switch alone: they never ask for the tutorials.
TEST_F(TutorialSwitch, AnUnseenSideAsksForTheTutorialsAgainInEveryFormatButTheCareer) {
    // Each pair is a format and the switch expected after the start: from 0, the cup match has to
    // raise it to 1, while the career match has to leave it at 0.
    for (const auto& [format, asked] : {std::pair{GameData::ASIA_CUP, 1}, {GameData::MY_CAREER_MATCH, 0}}) {
        Preferences::SetInt(GameData::PREFS_TUTORIALS, 0);
        Preferences::SetInt(GameData::PREFS_TUTORIALS_BATTING, 0);
        Preferences::SetInt(GameData::PREFS_TUTORIALS_BOWLING, 0);
        Load({.format = format, .overs = 1, .teamType = "ODI"});
        // Plays as far as the first delivery, by which time the innings has chosen its tutorial
        // and had its chance to ask.
        ASSERT_TRUE(
            PlayConfirming([&] { return Match().CurrentState() == BallState::BallDelivered; }, 60, true))
            << format;
        EXPECT_EQ(Preferences::GetInt(GameData::PREFS_TUTORIALS, 0), asked) << format;
        // The stored switch and the running tutorial are separate things. In the cup match 1 is
        // stored, yet the tutorial in progress is still not enabled.
        EXPECT_FALSE(scene.tutorialController->IsTutorialEnabled()) << format;
    }
}

TEST_F(TutorialSwitch, TurningTheTutorialsOnInThePauseMenusSettingsRecordsThemSeenAndShowsThemOff) {
    Load({.format = GameData::ASIA_CUP, .overs = 2});
    ASSERT_TRUE(AwaitNextBall());
    ASSERT_TRUE(Match().IsPlayerTeamBatting());
    Preferences::SetInt(GameData::PREFS_TUTORIALS, 0);
    Preferences::SetInt(GameData::PREFS_TUTORIALS_BATTING, 0);
    // The recorders are installed before the batting side is chosen, so the choice falls on the
    // recorder whose last call is checked at the end.
    scene.tutorialController->UsePlayers(batting, bowling);
    scene.tutorialController->Inititalize(TeamRole::Batting);
    Tap("pause");
    EXPECT_FALSE(CanTap("pauseMenu/tutorialsOn")) << "the menu only shows the switch";
    EXPECT_TRUE(scene.pauseMenu->TutorialsOffToggle()->IsOn());
    // The pause menu's own toggles cannot be tapped, so the change is made on the settings page
    // and must then show in the menu's toggles.
    Tap("pauseMenu/settings");
    Tap("miscTab");
    Tap("miscPanel/tutorials");
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_TUTORIALS, 1), 0);
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_TUTORIALS_BATTING, 0), 1);
    EXPECT_FALSE(scene.tutorialController->IsTutorialEnabled());
    EXPECT_FALSE(scene.pauseMenu->TutorialsOnToggle()->IsOn());
    EXPECT_TRUE(scene.pauseMenu->TutorialsOffToggle()->IsOn());
    EXPECT_EQ(calls.back(), "B EnableTutorial") << "the batting tutorial is told";
}

TEST_F(TutorialSwitch, TheBowlingLessonWalksThroughTheFieldTheSideAndTheBall) {
    Load({.format = GameData::ASIA_CUP, .overs = 2});
    ASSERT_TRUE(AwaitNextBall());
    TutorialController& tutorials = *scene.tutorialController;
    // The order matters: the side is chosen first, then held on whatever the stored switch says,
    // and StartPlay then shows the first prompt.
    tutorials.Inititalize(TeamRole::Bowling);
    tutorials.HoldOnForStage();
    BowlingTutorial& lesson = *tutorials.GetBowlingTutorial();
    tutorials.StartPlay();
    EXPECT_EQ(lesson.Prompt(), BowlingTutorial::SELECT_FIELDER_SETUP_TEXT);
    EXPECT_TRUE(lesson.IsShielding());
    RunFor(0.5f);
    EXPECT_NE(Time::Scale(), 0) << "it never freezes the game";

    // A tap away from the panel's button goes on to the side.
    TapAt({1400, 500});
    // The shield goes with the tap itself, while the next prompt may take up to two seconds to
    // appear.
    EXPECT_FALSE(lesson.IsShielding());
    ASSERT_TRUE(
        RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_BOWLING_DIRECTION_TEXT; }, 2));
    const float shown = Time::Now();
    ASSERT_TRUE(
        RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_BOWLING_VARIATION_TEXT; }, 10));
    EXPECT_NEAR(Time::Now() - shown, BowlingTutorial::SIDE_PROMPT_TIME, 0.35f);

    // The choices are reported to the controller by hand, without the bowling controls. Each
    // report must bring up the prompt for the next choice: first the ball, then pitch and
    // direction, then speed.
    tutorials.PlayerSelectedBallToBowl();
    ASSERT_TRUE(
        RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_PITCH_AND_DIRECTION_TEXT; }, 2));
    tutorials.PlayerSelectedPitchAndDirection();
    ASSERT_TRUE(RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_BOWLING_SPEED_TEXT; }, 2));
    tutorials.PlayerSelectedBowlingSpeed();
    // The last choice clears the prompt at once, so no time is run before the check.
    EXPECT_EQ(lesson.Prompt(), "");

    // Closing the field-setting panel leads a second later to the side, however often it was set up.
    tutorials.Inititalize(TeamRole::Bowling);
    tutorials.HoldOnForStage();
    tutorials.StartPlay();
    const float closed = Time::Now();
    scene.fieldingProfileSelector->NotifyEvent(FieldingProfileSelector::FPSEvent::Closed);
    ASSERT_TRUE(
        RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_BOWLING_DIRECTION_TEXT; }, 3));
    EXPECT_NEAR(Time::Now() - closed, 1 + 0.1f + BowlingTutorial::BLIP_TEXT_SHOW_DELAY, 0.05f);
}

}  // namespace
}  // namespace game
