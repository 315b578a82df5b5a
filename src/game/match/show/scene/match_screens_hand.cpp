/*
 * Passes play's requests for screens on to the show's own parts: the pause menu, the store, the
 * six distance meter, the revive buzzer and the two rain screens. Each call looks its part up in
 * the show, so a part need not exist when this object is made, but it must by the first call that
 * uses it. Only the store manager and the buzzer may be missing.
 */
#include "game/match/show/scene/match_screens_hand.h"

#include "game/match/play/core/misc_manager.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/game_scene_store_manager.h"
#include "game/match/show/hud/pause_menu.h"
#include "game/match/show/hud/rain_stats_menu.h"
#include "game/match/show/hud/revive_buzzer.h"
#include "game/match/show/hud/score_board.h"
#include "game/match/show/marks/six_distance_meter.h"

namespace game {

MatchScreensHand::MatchScreensHand() : scene(CurrentShow()) {}

bool MatchScreensHand::IsPauseMenuShown() const {
    return scene.pauseMenu->node->IsActiveSelf();
}

void MatchScreensHand::ShowPauseMenu() {
    // The click belongs to the opening, so a caller that plays one as well would sound it twice.
    MiscManager::PlayButtonClickSound();
    scene.pauseMenu->Show(true);
}

void MatchScreensHand::SetTeams(const Team& first, const Team& second) {
    scene.pauseMenu->SetTeams(first, second);
}

void MatchScreensHand::EnableAutoPlay(bool enable) {
    scene.pauseMenu->EnableAutoPlay(enable);
}

void MatchScreensHand::ResetAutoPlay() {
    scene.pauseMenu->ResetAutoPlay();
}

// Does nothing in a match without a store manager.
void MatchScreensHand::EnableBatKitButton(bool enable) {
    if (scene.storeManager) scene.storeManager->EnableBatKitButton(enable);
}

// Only sets a flag on the meter. A distance already on view is taken down by HideSixDistance.
void MatchScreensHand::ShowSixDistanceOfNextSix(bool show) {
    scene.sixDistanceMeter->isShowSixController = show;
}

void MatchScreensHand::HideSixDistance() {
    scene.sixDistanceMeter->HideSixDistance();
}

// False means there is no buzzer and `answer` will never be called, so the caller has to settle
// the matter itself. True says only that the buzzer now holds the callback, not that the player
// was revived.
bool MatchScreensHand::ShowBuzzer(std::function<void(bool revived)> answer) {
    if (!scene.reviveBuzzer) return false;
    scene.reviveBuzzer->ShowBuzzer(true, std::move(answer));
    return true;
}

void MatchScreensHand::SetHeader(int totalOvers, const std::string& format, const std::string& difficulty) {
    scene.rainStatsMenu->SetHeader(totalOvers, format, difficulty);
}

void MatchScreensHand::SetTeam(const std::string& team1Name, const std::string& team1Flag,
                               const std::string& team1Score, const std::string& team2Name,
                               const std::string& team2Flag, const std::string& team2Score) {
    scene.rainStatsMenu->SetTeam(team1Name, team1Flag, team1Score, team2Name, team2Flag, team2Score);
}

void MatchScreensHand::ShowWait() {
    scene.rainStatsMenu->Show(true);
}

void MatchScreensHand::BringRainCover() {
    scene.rainDLS->BringRainCover();
}

// There is a single slot, so a second call replaces the callback of the first.
void MatchScreensHand::OnRevisedTargetRead(std::function<void()> then) {
    scene.rainDLS->onPerformed = std::move(then);
}

void MatchScreensHand::SetTargetInfo(const std::string& info) {
    scene.rainDLS->SetTargetInfo(info);
}

// Hands over neither text nor callback: the screen opens with whatever SetTargetInfo and
// OnRevisedTargetRead last left there.
void MatchScreensHand::ShowRevisedTarget() {
    scene.rainDLS->Show(true);
}

}  // namespace game
