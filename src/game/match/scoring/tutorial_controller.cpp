/*
 * Clears the general preference and sets the one for what the user's team is doing at that moment,
 * batting or bowling; passing false changes neither.
 */
#include "game/match/scoring/tutorial_controller.h"

#include "engine/host/preferences.h"
#include "game/match/core/match_manager.h"
#include "game/records/data/game_data.h"

namespace game {

void TutorialController::EnableTutorial(bool enable) {
    if (!enable) return;
    Preferences::SetInt(GameData::PREFS_TUTORIALS, 0);
    Preferences::SetInt(scene.matchManager->IsPlayerTeamBatting() ? GameData::PREFS_TUTORIALS_BATTING
                                                                  : GameData::PREFS_TUTORIALS_BOWLING,
                        1);
}

}  // namespace game
