// Sounds that the match's screens ask for without knowing who plays them.
// Each stays silent while its player does not exist.
#pragma once

namespace game::MiscManager {

void PlayButtonClickSound();
void PlayCheerLeadersMusic();

}  // namespace game::MiscManager
