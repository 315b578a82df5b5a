// The switch of the guided tutorials. In play it never turns on: the first match teaches the game instead.
// So no match event is forwarded, and every shot is allowed. A development stage may hold it on.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "game/match/play/batting/batting_types.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/officials/tutorial_switch.h"
#include "game/match/show/core/match_show.h"

namespace game {

class Ball;
class BattingTutorial;
class BowlingTutorial;

class TutorialController final : public Component, public TutorialSwitch {
public:
    static constexpr const char* TUTORIAL_ENABLED = "TUTORIAL_ENABLED";

    /// A guided tutorial for one side.
    class ITutorialPlayer {
    public:
        virtual void Initialize(bool tutorialEnabled) = 0;
        virtual void StartPlay() = 0;
        virtual void Reset() = 0;
        virtual void EnableTutorial(bool enable) = 0;
        virtual void PlayerSelectedPitchAndDirection() = 0;
        virtual void PlayerSelectedBowlingSpeed() = 0;
        virtual void BowlerStartedBowling() = 0;
        virtual void PlayerSelectedBallToBowl() = 0;
        virtual void BallDelivered(Ball& ball) = 0;
        virtual void BallPlayed() = 0;
        virtual bool CanBatsmanPlayShot(PlayType playType, float swipeAngle) = 0;

    protected:
        ~ITutorialPlayer() = default;
    };

    bool IsTutorialEnabled() const { return enableTutorial; }
    /// The user's side is chosen for the innings: the switch goes off, and that side's tutorial is the one.
    void Inititalize(TeamRole playerTeam) override;
    /// Asking for the tutorials records them as switched off, and as seen for the user's side.
    void EnableTutorial(bool enable);
    /// For a development stage only: from now on the switch stays on for the side that `Inititalize` chooses.
    void HoldOnForStage();

    void StartPlay() override;
    void Reset() override;
    void PlayerSelectedPitchAndDirection() override;
    void PlayerSelectedBallToBowl() override;
    void PlayerSelectedBowlingSpeed() override;
    void BowlerStartedBowling() override;
    void BallDelivered(Ball& ball);
    void BallPlayed();
    /// A running tutorial holds back the shots that it is not teaching, and plays them itself.
    bool CanBatsmanPlayShot(PlayType playType, float swipeAngle) const override;

    /// Stand-ins for the two guided tutorials, for a test to see what reaches them.
    void UsePlayers(ITutorialPlayer& batting, ITutorialPlayer& bowling);

    Ref<BattingTutorial> GetBattingTutorial() const { return battingTutorial; }
    Ref<BowlingTutorial> GetBowlingTutorial() const { return bowlingTutorial; }

private:
    void OnCreate() override;
    ITutorialPlayer* Forwarded() const;
    void SwitchOff();

    const MatchShow& scene = CurrentShow();
    bool enableTutorial = false;
    bool heldOnForStage = false;
    /// The tutorials switch of the pause menu.
    Ref<Toggle> pauseMenuOnToggle;
    Ref<Toggle> pauseMenuOffToggle;
    Ref<BattingTutorial> battingTutorial;
    Ref<BowlingTutorial> bowlingTutorial;
    ITutorialPlayer* battingPlayer = nullptr;
    ITutorialPlayer* bowlingPlayer = nullptr;
    ITutorialPlayer* tutorialPlayer = nullptr;
};

}  // namespace game
