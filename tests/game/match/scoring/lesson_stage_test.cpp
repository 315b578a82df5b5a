/*
 * Plays the batting and bowling lessons inside a loaded match and checks which prompt shows, when
 * the game clock stops and what the tutorial preferences become. The batting tests set the lesson
 * stage, wait for a ball and then press, while the bowling test calls the controller's
 * notifications directly, in the order a player would cause them. A time scale of zero is how the
 * tests recognise a held game. Game time does not advance during a hold, so its length is added up
 * from frame times instead.
 */
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "game/match/batting/batting_controller.h"
#include "game/match/fielding/fielder_controller.h"
#include "game/match/fielding/fielding_profile_selector.h"
#include "game/match/presentation/stages/stage_director.h"
#include "game/match/scoring/batting_tutorial.h"
#include "game/match/scoring/bowling_tutorial.h"
#include "game/match/scoring/pause_menu.h"
#include "game/match/scoring/tutorial_controller.h"
#include "support/match_test.h"

namespace game {
namespace {

class LessonStage : public support::MatchTest {
protected:
    // The stage is set on the loaded match and given one frame before a test asks for a ball.
    LessonStage() {
        Load({.format = GameData::ASIA_CUP, .overs = 2});
        StageDirector::OnTheGround()->SetStage(Stage::Lesson);
        RunFrame();
    }

    // The pointer is used unchecked, so an innings must have chosen the batting tutorial first.
    // The tests here wait for a ball or its release before calling this.
    BattingTutorial& Lesson() const { return *scene.tutorialController->GetBattingTutorial(); }

    /// The loft prompt rings the on-screen stick's LOFT button, which shows only when the player chose the
    /// stick. The duel scores from the shot alone and shows no run button, so the run prompt rings nothing.
    void PlayToTheRunPrompt(bool stick) {
        Preferences::SetInt(GameData::PREFS_JOYSTICK_CONTROL, stick ? 1 : 0);
        // A failed ASSERT leaves only this helper and not the test that called it, so steps added
        // after a call would still run.
        ASSERT_TRUE(AwaitNextBall());
        ASSERT_TRUE(RunUntil([&] { return Lesson().IsFrozenForSwipe(); }, 30));
        // The lesson is holding the game for a swipe at this point, and the press is what lets the
        // shot and the later prompts follow.
        Press(WithTheLine());
        ASSERT_TRUE(RunUntil([&] { return Lesson().Prompt() == BattingTutorial::LOFT_SELECTION_TEXT; }, 10));
        // Only what is shown can be found by name.
        const Ref<Node> ring = FindNamed("ring");
        const Ref<Node> loft = FindNamed("loft");
        EXPECT_EQ(static_cast<bool>(ring), stick);
        EXPECT_EQ(static_cast<bool>(loft), stick);
        // The expectations above do not stop the test, and without the stick both nodes should be
        // absent, so the rectangles are read only when both were found.
        if (ring && loft) {
            const Rect around = ring->Require<Widget>()->ScreenRect();
            const Rect button = loft->Require<Widget>()->ScreenRect();
            // The far corner is drawn in by one unit, so a button flush with the ring's edge
            // passes whichever way Contains treats a point on its maximum edge.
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
    // The comma expression adds the frame and yields false, so the wait goes on while the scale is
    // zero. Once the scale is back the left side is true and that frame is not added.
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() != 0 || (held += frameTime, false); }, 30));
    // Each held frame counts 1.1 times frameTime towards the ten seconds, so the plain frame times
    // add up to 10 / 1.1, about 9.09.
    EXPECT_NEAR(held, 10 / 1.1f, 0.1f);
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);

    ASSERT_TRUE(RunUntil([&] { return Lesson().IsFrozenForSwipe(); }, 10));
    EXPECT_EQ(Lesson().Prompt(), BattingTutorial::BALL_DELIVERED_TEXT);
    EXPECT_EQ(Time::Scale(), 0);
    Press(WithTheLine());
    // The clock must be back at once, as no frame is run between the press and this check.
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }, 5));
    EXPECT_EQ(TextOf("verdict"), "PERFECT");
}

TEST_F(LessonStage, ASwingBeforeTheBallArrivesIsToldOffAndPlayedLate) {
    // Waiting for the release puts the press while the ball is in flight and before the lesson has
    // frozen for the swipe.
    ASSERT_TRUE(AwaitRelease());
    Press(WithTheLine());
    ASSERT_TRUE(RunUntil([&] { return Lesson().Prompt() == BattingTutorial::SHOT_TOO_EARLY_TEXT; }, 2));
    ASSERT_TRUE(RunUntil([&] { return Match().CurrentState() != BallState::BallDelivered; }, 5));
    EXPECT_EQ(TextOf("verdict"), "LATE");
    EXPECT_FALSE(Lesson().IsFrozenForSwipe()) << "no freeze once he has played";
}

TEST_F(LessonStage, WithThePauseMenuOpenNoShotIsPlayed) {
    ASSERT_TRUE(AwaitRelease());
    scene.pauseMenu->Show(true);
    EXPECT_FALSE(scene.tutorialController->CanBatsmanPlayShot(PlayType::None, 0));
    scene.pauseMenu->Show(false);
}

TEST_F(LessonStage, WithTheOnScreenStickTheLoftPromptRingsItsLoftButton) {
    PlayToTheRunPrompt(true);
}

TEST_F(LessonStage, WithoutTheStickNoPromptRingsEmptyScreen) {
    PlayToTheRunPrompt(false);
}

// Nothing is loaded in a constructor here, so each test can act on the controller before an
// innings has picked a tutorial.
class TutorialSwitch : public support::MatchTest {};

TEST_F(TutorialSwitch, AskingForTheTutorialsRecordsThemAsOffAndSeenAndAllowsEveryShot) {
    Load({.format = GameData::ASIA_CUP, .overs = 2});
    // Starting from 1, and reading back below with 1 as the default, means that only a written 0
    // can pass.
    Preferences::SetInt(GameData::PREFS_TUTORIALS, 1);
    TutorialController& tutorials = *scene.tutorialController;
    // Before any innings has chosen a tutorial there is none to tell.
    tutorials.EnableTutorial(true);
    EXPECT_FALSE(tutorials.IsTutorialEnabled());
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_TUTORIALS, 1), 0);
    ASSERT_TRUE(AwaitNextBall());
    // Now there is a batting tutorial to mark. Its preference is put to 0 first, so the 1 read
    // below must come from EnableTutorial.
    tutorials.Inititalize(TeamRole::Batting);
    Preferences::SetInt(GameData::PREFS_TUTORIALS_BATTING, 0);
    tutorials.EnableTutorial(true);
    EXPECT_FALSE(tutorials.IsTutorialEnabled());
    EXPECT_EQ(Preferences::GetInt(GameData::PREFS_TUTORIALS_BATTING, 0), 1);
    EXPECT_TRUE(tutorials.CanBatsmanPlayShot(PlayType::None, 0));
    EXPECT_EQ(tutorials.GetBattingTutorial()->Prompt(), "") << "nothing is forwarded";
}

TEST_F(TutorialSwitch, TheBowlingLessonWalksThroughTheFieldTheSideAndTheBall) {
    Load({.format = GameData::ASIA_CUP, .overs = 2});
    ASSERT_TRUE(AwaitNextBall());
    TutorialController& tutorials = *scene.tutorialController;
    tutorials.Inititalize(TeamRole::Bowling);
    tutorials.HoldOnForStage();
    // This reference is used again after the second Inititalize below, so the controller has to
    // keep the same lesson object.
    BowlingTutorial& lesson = *tutorials.GetBowlingTutorial();
    tutorials.StartPlay();
    EXPECT_EQ(lesson.Prompt(), BowlingTutorial::SELECT_FIELDER_SETUP_TEXT);
    EXPECT_TRUE(lesson.IsShielding());
    RunFor(0.5f);
    EXPECT_NE(Time::Scale(), 0) << "it never freezes the game";

    // A tap away from the panel's button goes on to the side.
    TapAt({1400, 500});
    // The shield drops with the tap itself, while the next prompt is given up to two seconds to
    // appear.
    EXPECT_FALSE(lesson.IsShielding());
    ASSERT_TRUE(
        RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_BOWLING_DIRECTION_TEXT; }, 2));
    const float shown = Time::Now();
    ASSERT_TRUE(
        RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_BOWLING_VARIATION_TEXT; }, 10));
    EXPECT_NEAR(Time::Now() - shown, BowlingTutorial::SIDE_PROMPT_TIME, 0.35f);

    // Each notification moves the lesson on by one prompt, and the last one clears the text at
    // once, without a frame between.
    tutorials.PlayerSelectedBallToBowl();
    ASSERT_TRUE(
        RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_PITCH_AND_DIRECTION_TEXT; }, 2));
    tutorials.PlayerSelectedPitchAndDirection();
    ASSERT_TRUE(RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_BOWLING_SPEED_TEXT; }, 2));
    tutorials.PlayerSelectedBowlingSpeed();
    EXPECT_EQ(lesson.Prompt(), "");

    // Closing the field-setting panel leads a second later to the side, however often it was set up.
    tutorials.Inititalize(TeamRole::Bowling);
    tutorials.HoldOnForStage();
    tutorials.StartPlay();
    const float closed = Time::Now();
    scene.fielderController->fieldingProfileSelector->NotifyEvent(FieldingProfileSelector::FPSEvent::Closed);
    ASSERT_TRUE(
        RunUntil([&] { return lesson.Prompt() == BowlingTutorial::SELECT_BOWLING_DIRECTION_TEXT; }, 3));
    // The wait is the sum of the second before moving on, a further tenth and the delay before the
    // new text shows.
    EXPECT_NEAR(Time::Now() - closed, 1 + 0.1f + BowlingTutorial::BLIP_TEXT_SHOW_DELAY, 0.05f);
}

}  // namespace
}  // namespace game
