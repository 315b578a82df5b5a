// Hands one drop of a kit bag to the player, and says how to show it.
// The grant comes first and whole, so that skipping a reveal never loses anything.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/player/economy/card_art.h"
#include "game/records/data/kit_bag.h"

namespace game {

struct GrantedDrop {
    /// What the reveal counts up.
    enum class Counter { None, Coins, Cash, PlayerCopies, EquipmentCopies };

    CardArt art;
    std::string caption;
    /// The theme's name for the colour of its light.
    std::string glow;
    int quantity = 0;
    bool isMoney = false;
    bool isNew = false;

    Counter counter = Counter::None;
    /// The balance or the copies after the grant, and the copies needed.
    CardProgress total;
};

/// None for a drop that names no known card. A coin reward is only described: it waits for the player's
/// choice. With `mayEquip`, equipment that is now unlocked and outranks what is worn is put on.
std::optional<GrantedDrop> GrantDrop(const KitBagSlotResult& drop, bool mayEquip);

void GrantBagCoins(int coins);

/// Grants every drop of an opening at once and saves them in one write, with whatever the caller holds back
/// (`UserDeckManager::HoldSaves`), such as the emptied slot. The screen then only reveals them, one an entry.
std::vector<std::optional<GrantedDrop>> GrantOpening(const KitBagOpeningResult& opening, bool mayEquip);

}  // namespace game
