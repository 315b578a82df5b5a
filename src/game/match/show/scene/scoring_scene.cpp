// The show's part of the scoring: the two strips that the score book keeps up to date, and the screens
// around the innings: the match-up, the pause menu, the tutorial, the cards, the breaks and the result.
#include "engine/ui/layout.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/ball_information_panel.h"
#include "game/match/show/hud/game_scene_store_manager.h"
#include "game/match/show/hud/in_game_ui_manager.h"
#include "game/match/show/hud/pause_menu.h"
#include "game/match/show/hud/rain_stats_menu.h"
#include "game/match/show/hud/revive_buzzer.h"
#include "game/match/show/hud/score_board.h"
#include "game/match/show/hud/score_panel.h"
#include "game/match/show/hud/session_screen.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/match/show/hud/tutorial_controller.h"

namespace game {

ShowHalf::ScoreStrips AddScoreStrips() {
    const Ref<Node> strip = LoadLayout("match/score_strip");
    return {strip->GetInChildren<ScorePanel>(), strip->GetInChildren<BallInformationPanel>()};
}

void AddScoringScreens(MatchShow& scene, Node& node) {
    scene.inGameUIManager = node.Add<InGameUIManager>(LoadLayout("match/match_up")->Find("matchUp"));
    scene.pauseMenu = LoadLayout("match/pause_menu")->GetInChildren<PauseMenu>();
    // It shows its state on the pause menu from the start.
    scene.tutorialController = node.Add<TutorialController>();
    scene.scoreBoard = LoadLayout("match/scorecard")->GetInChildren<ScoreBoard>();
    LoadLayout("match/auto_score");
    scene.sessionScreen = LoadLayout("match/session_screen")->GetInChildren<SessionScreen>();
    scene.statsMenu = LoadLayout("match/stats_menu")->GetInChildren<StatsMenu>();
    const Ref<Node> rainBreak = LoadLayout("match/rain_break");
    scene.rainStatsMenu = rainBreak->GetInChildren<RainStatsMenu>();
    scene.rainDLS = rainBreak->GetInChildren<RainDLS>();
    scene.reviveBuzzer = LoadLayout("match/revive_buzzer")->GetInChildren<ReviveBuzzer>();
    scene.storeManager = LoadLayout("match/kit_shop")->GetInChildren<GameSceneStoreManager>();
}

}  // namespace game
