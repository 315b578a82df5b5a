// The order in which the squad page lists player cards, and what each of its role tabs lets through.
#pragma once

#include <deque>
#include <vector>

#include "game/records/data/cards.h"

namespace game {

/// In the order of the tabs.
enum class RoleTab { All, Batsmen, AllRounders, WicketKeepers, Bowlers };

bool IsListedUnder(RoleTab tab, const PlayerCard& card);

/// Cards that can be upgraded come first; within each group, the highest level.
std::vector<UserPlayerCard*> InListOrder(std::deque<UserPlayerCard>& owned, const UnlockCardConfig& table);

void SortUncollected(std::vector<PlayerCard*>& cards, RoleTab tab);

}  // namespace game
