// The captain's repertoire: the field settings a side can use, and the rules that say how many men may
// stand outside the ring in which over.
#pragma once

#include "game/match/play/fielding/fielding_profile.h"

namespace game {

std::span<const FieldingProfile> FieldSettings();
std::span<const FieldingProfile::Properties> FieldingRules();

}  // namespace game
