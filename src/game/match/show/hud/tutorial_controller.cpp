/*
 * Passes the events of play on to either the batting or the bowling lesson. OnCreate loads both,
 * Inititalize picks one by the role of the player's team, and the event methods reach it through
 * Forwarded, which gives null while the tutorial is off. Inititalize leaves the lessons off unless
 * a stage has asked for them through HoldOnForStage.
 */
#include "game/match/show/hud/tutorial_controller.h"

#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/show/hud/batting_tutorial.h"
#include "game/match/show/hud/bowling_tutorial.h"
#include "game/match/show/hud/pause_menu.h"
#include "game/records/data/game_data.h"

namespace game {

void TutorialController::OnCreate() {
    battingTutorial = LoadLayout("match/lesson")->GetInChildren<BattingTutorial>();
    bowlingTutorial = LoadLayout("match/lesson_bowling")->GetInChildren<BowlingTutorial>();
    UsePlayers(*battingTutorial, *bowlingTutorial);
    // A scene may have no pause menu; the toggles then stay unset and SwitchOff skips them.
    if (scene.pauseMenu) {
        pauseMenuOnToggle = scene.pauseMenu->TutorialsOnToggle();
        pauseMenuOffToggle = scene.pauseMenu->TutorialsOffToggle();
    }
    SwitchOff();
}

void TutorialController::SwitchOff() {
    enableTutorial = false;
    if (pauseMenuOnToggle) pauseMenuOnToggle->ShowOn(false);
    if (pauseMenuOffToggle) pauseMenuOffToggle->ShowOn(true);
}

void TutorialController::UsePlayers(ITutorialPlayer& batting, ITutorialPlayer& bowling) {
    // Only addresses are kept, so both players must outlive their use here.
    battingPlayer = &batting;
    bowlingPlayer = &bowling;
    // The earlier choice could point at a replaced player, so nothing is forwarded until
    // Inititalize picks again.
    tutorialPlayer = nullptr;
}

void TutorialController::Inititalize(TeamRole playerTeam) {
    enableTutorial = false;
    // Both are put in the off state first, so the lesson of the previous innings does not run on
    // beside the new one.
    bowlingPlayer->Initialize(false);
    battingPlayer->Initialize(false);
    // Any role other than bowling gets the batting lesson.
    tutorialPlayer = playerTeam == TeamRole::Bowling ? bowlingPlayer : battingPlayer;
    if (heldOnForStage) HoldOnForStage();
}

void TutorialController::HoldOnForStage() {
    // The wish is noted before the check, so a call made ahead of Inititalize takes effect once a
    // player has been picked. It also carries over to later innings.
    heldOnForStage = true;
    if (!tutorialPlayer) return;
    enableTutorial = true;
    tutorialPlayer->Initialize(true);
}

void TutorialController::EnableTutorial(bool enable) {
    // Asking for the state that already holds leaves the preferences untouched.
    if (enable == enableTutorial) return;
    SwitchOff();
    Preferences::SetInt(GameData::PREFS_TUTORIALS, 0);
    // Only the side of the game being played is marked, and neither is if the player's team is
    // doing neither.
    if (scene.facts.IsPlayerTeamBatting()) {
        Preferences::SetInt(GameData::PREFS_TUTORIALS_BATTING, 1);
    } else if (scene.facts.IsPlayerTeamBowling()) {
        Preferences::SetInt(GameData::PREFS_TUTORIALS_BOWLING, 1);
    }
    // Before the first innings is set up there is no tutorial to tell.
    if (tutorialPlayer) tutorialPlayer->EnableTutorial(enable);
}

TutorialController::ITutorialPlayer* TutorialController::Forwarded() const {
    // The result can be null even when the tutorial is on, so callers check it; an event that
    // finds no player is dropped.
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
    // With no lesson running every shot is allowed; a default of false would stop the batsman in
    // ordinary play.
    return !player || player->CanBatsmanPlayShot(playType, swipeAngle);
}

}  // namespace game
