// Who may bowl the next over, and whom the selection screen picks by itself.
// In a duel each bowler has one over until all have had theirs.
#pragma once

#include <span>

#include "game/records/data/team.h"

namespace game {

/// One row of the bowler screen: a bowler, and the overs he has had.
struct BowlerSelectorItem {
    Player profile;
    int overs = 0;

    bool HasBowled() const { return overs >= 1; }
};

bool CanBowl(const Player& player);

/// From a random row on, the first who has not bowled, nor had the last over; with no such man, that row.
int AutoSelectBowler(std::span<const BowlerSelectorItem> candidates, int lastBowlerId);

/// The best card among those who have not bowled, the later on a tie; with no such man, anyone.
int AutoSelectBowler_KVRLive(std::span<const BowlerSelectorItem> candidates);

}  // namespace game
