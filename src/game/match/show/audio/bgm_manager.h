// The background music of the older screens. A match stops it when it starts.
// The first one made is `instance`.
#pragma once

#include "game/match/show/audio/stored_volume_player.h"
#include "game/records/data/preference_keys.h"

namespace game {

class BGMManager final : public StoredVolumePlayer {
public:
    static inline Ref<BGMManager> instance;

    BGMManager() : StoredVolumePlayer("PREFS_BGM_VOL", GameData::PREFS_MUSIC_STATE) {
        if (!instance) instance = this;
    }

    void PlayGameIntroLoop() { PlayFromStart("bgm/gameloop", true); }
    void PlayCheerLeadersMusic() { PlayOver("bgm/cheer"); }
    void StopMusic() { Stop(); }
    void ContinueMusic() { Restart(); }
};

/// Starts the intro loop with its scene.
class InitBGM final : public Component {
    void OnStart() override {
        if (BGMManager::instance) BGMManager::instance->PlayGameIntroLoop();
    }
};

}  // namespace game
