// The guided innings of a user who bats: it freezes the game at each step with a prompt, waits for the ball
// to reach the striker before it lets him play, and then plays the chosen shot itself, perfectly timed when
// he waited and late when he went too early.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/tutorial_controller.h"

namespace game {

class BattingTutorial final : public Component, public TutorialController::ITutorialPlayer {
public:
    static constexpr const char* MOVE_STRIKER_TEXT =
        "Touch and drag anywhere on the screen to position the Batsman.";
    static constexpr const char* LOFT_SELECTION_TEXT = "Tap on Loft button if you wish to go for a swing!";
    static constexpr const char* BALL_DELIVERED_TEXT =
        "Swipe in any direction to hit the ball to that direction.";
    static constexpr const char* SHOT_TOO_EARLY_TEXT =
        "You were too early. Wait untill the ball reach the batsman!";
    static constexpr const char* RUN_TEXT = "Tap on Run button to take a run.";
    static constexpr float MOVE_STRIKER_NOTIFICATION_WAIT_TIME = 10;
    static constexpr float MOVE_STRIKER_NOTIFICATOIN_WAIT_TIME = 3;
    static constexpr float LOFT_NOTIFICATION_WAIT_TIME = 20;
    static constexpr float RUN_NOTIFICATOIN_WAIT_TIME = 20;
    static constexpr float SHOT_TOO_EARLY_NOTIFICATOIN_WAIT_TIME = 5;
    static constexpr float HIT_BALL_TEXT_SHOW_TIME = 4;
    static constexpr float BLIP_TEXT_SHOW_DELAY = 0.25f;
    static constexpr float STRIKER_BALL_SQR_RANGE = 15000;
    /// Before a prompt that waits for the run-up.
    static constexpr float INITIAL_DELAY = 1.5f;

    BattingTutorial();

    void Initialize(bool enabled) override { tutorialEnabled = enabled; }
    void StartPlay() override {}
    void Reset() override;
    void EnableTutorial(bool enable) override;
    void PlayerSelectedPitchAndDirection() override {}
    void PlayerSelectedBowlingSpeed() override {}
    void BowlerStartedBowling() override;
    void PlayerSelectedBallToBowl() override {}
    void BallDelivered(Ball& ball) override;
    void BallPlayed() override;
    bool CanBatsmanPlayShot(PlayType playType, float swipeAngle) override;

    /// The prompt shown, empty when none.
    std::string Prompt() const;
    bool IsFrozenForSwipe() const { return canPlayedShot; }

    ActionTime correctActionTime = ActionTime::Perfect;
    ActionTime wrongActionTime = ActionTime::Late;

private:
    void ShowText(const std::string& text);
    void HideText();
    void ShowVisual(Node& visual, bool show) { visual.SetActive(show); }
    void HideVisuals();
    /// Rings the control, or nothing when it is not on the screen: the duel shows no run button, and the
    /// loft button only with the on-screen stick.
    void PointAt(Ref<Node> control);
    Ref<Node> LoftButton() const;
    Ref<Node> RunButton() const;
    bool IsPauseMenuOpen() const;

    /// Holds the game for about `seconds`, counted in frames of the first frame's step.
    Routine PauseForSeconds(float seconds, std::function<void()> then, bool interruptible, bool initialDelay);
    Routine WaitTillBallArrives();
    Routine WaitForActionTime(PlayType playType, float swipeAngle, ActionTime target);
    void Pause(float seconds, std::function<void()> then, bool interruptible, bool initialDelay);

    const MatchShow& scene = CurrentShow();
    Bound<Node> prompt{"prompt"};
    Bound<Text> contentText{"content"};
    Bound<Node> tapHint{"tapHint"};
    Bound<Node> moveStriker{"moveStriker"};
    Bound<Node> loftRun{"loftRun"};
    Bound<Widget> ring{"ring"};
    Bound<Node> swipe{"swipe"};

    bool canPlayedShot = false;
    bool playerPlayedShot = false;
    bool tutorialEnabled = true;
    RoutineHandle actionTimeRoutine;
    RoutineHandle ballArriveRoutine;
    RoutineHandle pauseRoutine;
    RoutineHandle laterText;
    Ref<Ball> ball;
};

}  // namespace game
