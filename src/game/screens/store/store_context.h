// What every screen of the store reaches for: the menu's managers, and the store's basics below them (the
// prices, the server's clock, the catalogue).
#pragma once

#include "game/player/store/store_basics.h"
#include "game/screens/shell/menu_shorthand.h"

namespace game::store {

using namespace menu;

/// The menu's start-up pop-ups come one after another: the dailies, the league's news, then an offer.
void ContinueStartUpPopUps();

}  // namespace game::store
