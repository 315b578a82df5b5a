// The kit-bag definitions, by id.
#pragma once

#include <string>

#include "game/records/data/kit_bag.h"

namespace game::KitBagBank {

inline constexpr const char* SUPREME_KIT = "SK01";
inline constexpr const char* ULTIMATE_KIT = "UK01";
inline constexpr const char* VIP_KIT = "VK01";
inline constexpr const char* FREE_KIT = "FK01";
inline constexpr const char* ACHIEVEMENT_KIT = "AK01";

/// Null when there is no such bag.
const KitBag* KitBagWithId(const std::string& kitId);

}  // namespace game::KitBagBank
