#include "game/match/show/hud/tutorial_controller.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/show/hud/batting_tutorial.h"
#include "game/match/show/hud/bowling_tutorial.h"
#include "game/records/data/game_data.h"

namespace game {

void TutorialController::OnCreate() {
    enableTutorial = false;
    battingTutorial = LoadLayout("match/lesson")->GetInChildren<BattingTutorial>();
    bowlingTutorial = LoadLayout("match/lesson_bowling")->GetInChildren<BowlingTutorial>();
}

void TutorialController::Inititalize(TeamRole playerTeam) {
    enableTutorial = false;
    bowlingTutorial->Initialize(false);
    battingTutorial->Initialize(false);
    tutorialPlayer = playerTeam == TeamRole::Bowling ? static_cast<ITutorialPlayer*>(bowlingTutorial.Get())
                                                     : battingTutorial.Get();
}

void TutorialController::HoldOnForStage() {
    if (!tutorialPlayer) return;
    enableTutorial = true;
    tutorialPlayer->Initialize(true);
}

void TutorialController::EnableTutorial(bool enable) {
    if (enable == enableTutorial) return;
    enableTutorial = false;
    Preferences::SetInt(GameData::PREFS_TUTORIALS, 0);
    if (scene.matchManager->IsPlayerTeamBatting()) {
        Preferences::SetInt(GameData::PREFS_TUTORIALS_BATTING, 1);
    } else if (scene.matchManager->IsPlayerTeamBowling()) {
        Preferences::SetInt(GameData::PREFS_TUTORIALS_BOWLING, 1);
    }
    // Before the first innings is set up there is no tutorial to tell.
    if (tutorialPlayer) tutorialPlayer->EnableTutorial(enable);
}

TutorialController::ITutorialPlayer* TutorialController::Forwarded() const {
    return enableTutorial ? tutorialPlayer : nullptr;
}

void TutorialController::StartPlay() {
    if (ITutorialPlayer* player = Forwarded()) player->StartPlay();
}

void TutorialController::Reset() {
    if (ITutorialPlayer* player = Forwarded()) player->Reset();
}

void TutorialController::PlayerSelectedPitchAndDirection() {
    if (ITutorialPlayer* player = Forwarded()) player->PlayerSelectedPitchAndDirection();
}

void TutorialController::PlayerSelectedBallToBowl() {
    if (ITutorialPlayer* player = Forwarded()) player->PlayerSelectedBallToBowl();
}

void TutorialController::PlayerSelectedBowlingSpeed() {
    if (ITutorialPlayer* player = Forwarded()) player->PlayerSelectedBowlingSpeed();
}

void TutorialController::BowlerStartedBowling() {
    if (ITutorialPlayer* player = Forwarded()) player->BowlerStartedBowling();
}

void TutorialController::BallDelivered(Ball& ball) {
    if (ITutorialPlayer* player = Forwarded()) player->BallDelivered(ball);
}

void TutorialController::BallPlayed() {
    if (ITutorialPlayer* player = Forwarded()) player->BallPlayed();
}

bool TutorialController::CanBatsmanPlayShot(PlayType playType, float swipeAngle) const {
    ITutorialPlayer* player = Forwarded();
    return !player || player->CanBatsmanPlayShot(playType, swipeAngle);
}

}  // namespace game
