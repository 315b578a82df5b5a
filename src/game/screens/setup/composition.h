// The shape that an eleven must have before it may play.
// Pure rules, shared by the squad page and its pop-up.
#pragma once

#include <array>
#include <span>

#include "game/records/data/cards.h"

namespace game {

/// Indexed by PlayerCardType.
using RoleCounts = std::array<int, 4>;

constexpr RoleCounts REQUIRED_ROLES = {3, 3, 1, 1};

RoleCounts CountRoles(std::span<UserPlayerCard* const> eleven);
bool IsSoundComposition(const RoleCounts& counts);
int StrengthOf(std::span<UserPlayerCard* const> eleven);

}  // namespace game
