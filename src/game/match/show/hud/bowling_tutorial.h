// The guided delivery of a user who bowls: set the field, choose the side and the ball, place the pitch
// marker, tap for the speed. Each step has its prompt and hint; unlike the batting lesson it never freezes
// the game.
#pragma once

#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/tutorial_controller.h"

namespace game {

class BowlingTutorial final : public Component, public TutorialController::ITutorialPlayer {
public:
    static constexpr const char* SELECT_FIELDER_SETUP_TEXT = "Select fielder radar to position fielders.";
    static constexpr const char* SELECT_BOWLING_DIRECTION_TEXT = "Select bowling side.";
    static constexpr const char* SELECT_PITCH_AND_DIRECTION_TEXT =
        "Touch and drag anywhere on the screen to position the pitch indicator, and release finger.";
    static constexpr const char* SELECT_BOWLING_SPEED_TEXT = "Tap anywhere to select the desired speed.";
    static constexpr const char* SELECT_BOWLING_VARIATION_TEXT = "Select the type of ball to bowl.";
    static constexpr float BLIP_TEXT_SHOW_DELAY = 0.25f;
    static constexpr float SIDE_PROMPT_TIME = 5;

    BowlingTutorial();

    void Initialize(bool enabled) override;
    void StartPlay() override;
    void Reset() override {}
    void EnableTutorial(bool enable) override;
    void PlayerSelectedPitchAndDirection() override;
    void PlayerSelectedBowlingSpeed() override;
    void BowlerStartedBowling() override {}
    void PlayerSelectedBallToBowl() override;
    void BallDelivered(Ball& /*ball*/) override {}
    void BallPlayed() override {}
    bool CanBatsmanPlayShot(PlayType /*playType*/, float /*swipeAngle*/) override { return true; }

    void FieldingProfileSelecterCallback(bool closed);
    void BowlingSideSelectionTutorial();

    /// The prompt shown, empty when none.
    std::string Prompt() const;
    bool IsShielding() const { return uiInputShield->IsActiveSelf(); }

private:
    void Blip(const char* text);
    bool IsPauseMenuOpen() const;
    /// Until a tap or the pause menu; or, timed, for `seconds` counted in frames of the first frame's step.
    Routine WaitForTime(std::function<void()> then, float seconds, bool untilInterrupted);
    void Wait(std::function<void()> then, float seconds, bool untilInterrupted);

    const MatchShow& scene = CurrentShow();
    Bound<Node> uiInputShield{"inputShield"};
    Bound<Node> groundRadar{"radar"};
    Bound<Node> prompt{"prompt"};
    Bound<Text> contentText{"content"};
    Bound<Node> move{"move"};
    Bound<Node> tapAnyWhere{"tapAnyWhere"};
    RoutineHandle waiting;
    RoutineHandle blip;
    bool tutorialEnabled = true;
    bool registered = false;
};

}  // namespace game
