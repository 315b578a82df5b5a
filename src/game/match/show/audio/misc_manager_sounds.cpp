// The match screens' sounds, played by the menus' players where they exist.
#include "game/match/play/core/misc_manager.h"

#include "game/match/show/audio/bgm_manager.h"
#include "game/match/show/audio/sfx_manager.h"

namespace game::MiscManager {

void PlayButtonClickSound() {
    if (SFXManager::instance) SFXManager::instance->PlayButton();
}

void PlayCheerLeadersMusic() {
    if (BGMManager::instance) BGMManager::instance->PlayCheerLeadersMusic();
}

void StartBGM() {
    if (BGMManager::instance) BGMManager::instance->PlayGameIntroLoop();
}

}  // namespace game::MiscManager
