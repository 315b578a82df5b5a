// The game's one sound switch, as the player last left it.
// Only MenuAudioManager throws it; everything that makes a sound may ask.
#pragma once

#include "engine/host/preferences.h"

namespace game {

inline constexpr const char* SOUND_SWITCH_KEY = "audio";

inline bool IsSoundOn() {
    return engine::Preferences::GetInt(SOUND_SWITCH_KEY, 1) == 1;
}

}  // namespace game
