// Sounds that the match's screens ask for without knowing who plays them.
// Each stays silent while its player does not exist.
#pragma once

namespace game::MiscManager {

void PlayButtonClickSound();
void PlayCheerLeadersMusic();

/// Nothing on this platform tells where the player is, so this stays false.
inline bool isIndianUser = false;
inline bool IsIndianUser() {
    return isIndianUser;
}

}  // namespace game::MiscManager
