// The button, pop-up, coins and hammer sounds of the set-up screens.
// The first one made is `instance`.
#pragma once

#include "game/match/show/audio/stored_volume_player.h"
#include "game/records/data/preference_keys.h"

namespace game {

class SFXManager final : public StoredVolumePlayer {
public:
    static inline Ref<SFXManager> instance;

    SFXManager() : StoredVolumePlayer("PREFS_SFX_VOL", GameData::PREFS_SOUND_STATE) {
        if (!instance) instance = this;
    }

    void PlayButton() { PlayFromStart("sounds/menu/click", false); }
    void PlayPopupSound() { PlayFromStart("sounds/menu/popup", false); }
    void PlayCoinsSound() { PlayOver("sounds/menu/coin"); }
    void PlayHammerSound() { PlayOver("sounds/menu/hammer"); }
    void PlaySpinTick() { PlayOver("sounds/menu/spin_tick"); }
    void PlaySpinWin() { PlayOver("sounds/menu/spin_win"); }
    void StopSound() { Stop(); }
    void ContinueSound() { Restart(); }
};

}  // namespace game
