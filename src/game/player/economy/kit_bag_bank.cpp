/*
 * Finds a kit bag by exact id in the built-in list and returns a pointer into that list, not a
 * copy.
 */
#include "game/player/economy/kit_bag_bank.h"

#include <algorithm>

#include "game/records/data/built_in_data.h"

namespace game::KitBagBank {

const KitBag* KitBagWithId(const std::string& kitId) {
    const std::vector<KitBag>& bags = BuiltIn::KitBags().kitBags;
    const auto found = std::ranges::find(bags, kitId, &KitBag::kitId);
    return found == bags.end() ? nullptr : &*found;
}

}  // namespace game::KitBagBank
