#include "game/scoring/tutorial_controller.h"

#include "engine/host/preferences.h"
#include "game/data/game_data.h"
#include "game/match/match_manager.h"

namespace game {

void TutorialController::EnableTutorial(bool enable) {
    if (!enable) return;
    Preferences::SetInt(GameData::PREFS_TUTORIALS, 0);
    Preferences::SetInt(scene.matchManager->IsPlayerTeamBatting() ? GameData::PREFS_TUTORIALS_BATTING
                                                                  : GameData::PREFS_TUTORIALS_BOWLING,
                        1);
}

}  // namespace game
