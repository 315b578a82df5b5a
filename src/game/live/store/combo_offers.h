// The time-limited packs: four of coins, cash and one player, then an epic and a legendary pack of cards.
// The server defines them; each user has a clock of their own for each. All go by their index.
#pragma once

#include <string>
#include <vector>

#include "game/records/data/cards.h"

namespace game {

/// Makes the user's states, anew when the server's version has risen, and starts their clocks.
void addComboOffersToUsersData();

/// Those that can be bought and have more than this long to run, in the server's order.
std::vector<int> LiveCombos(double leastSeconds = 0);
bool IsComboLive(int index);

const char* ComboProduct(int index);
bool IsCardPack(int index);
CardLevel CardPackGrade(int index);
/// "Combo_1" for index 0: its name among the home page's offers.
std::string ComboOfferName(int index);

/// Does nothing when it has been claimed already.
void GrantCombo(int index);

}  // namespace game
