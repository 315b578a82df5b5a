// Draws what a kit bag holds: one item a slot, with the cards shared out under the bag's budget for each
// grade. The draw grants nothing; the opening screen does, drop by drop.
#pragma once

#include <string>

#include "game/records/data/kit_bag.h"

namespace game::KitBagOpeningManager {

/// An unknown id gives no drops.
KitBagOpeningResult OpenKitBag(const std::string& kitId);
KitBagOpeningResult OpenKitBag(const KitBag& bag);

}  // namespace game::KitBagOpeningManager
