// What the player is told when his progress can no longer be saved.
#include "game/player/backend/user_save_load_manager.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

void UiManager::TellIfSavingStopped() {
    UserSaveLoadManager& saves = *UserSaveLoadManager::Instance;
    if (!std::exchange(saves.isSavingStoppedUntold, false)) return;
    ShowMessagePopUp(UI_MESSAGE_TYPE::SavingStopped);
}

}  // namespace game
