/*
 * Passes the start-up sequence on to the leaderboard's promotion and relegation check, found under
 * the menu's node.
 */
#include "game/screens/store/store_context.h"

#include "game/screens/backend/leader_booard_ui_manager.h"
#include "game/screens/shell/ui_manager.h"

namespace game::store {

void ContinueStartUpPopUps() {
    UiManager::Find()->node->GetInChildren<LeaderBooardUiManager>()->CheckForPromotionAndRelegation();
}

}  // namespace game::store
