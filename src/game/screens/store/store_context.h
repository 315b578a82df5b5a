// What every screen of the store reaches for: the menu's managers, the prices and the server's clock.
#pragma once

#include <string>

#include "base/date_time.h"
#include "game/screens/shell/menu_shorthand.h"

namespace game::store {

using namespace menu;

inline const StoreCardData& Config() {
    return Deck().storeCardData;
}
inline std::string PriceOf(const std::string& productId) {
    return Plugins().GetCostForIAPID(productId);
}

/// Offers and dailies run on this, so that setting the device's clock changes nothing.
DateTime ServerNow();
inline DateTime LocalNow() {
    return ServerNow().ToLocalTime();
}
/// Until a stored end, on the server's clock. One that cannot be read is long past.
TimeSpan TimeUntil(const std::string& endDate);

/// Null when the catalogue has no such player.
PlayerCard* CatalogueCard(const std::string& id);
/// The server's amount for that cash pack, else the app's own.
int CashInPack(int index);
/// Reports where the coins came from, too.
void GrantCoins(int coins, const std::string& source, const std::string& page);
/// The attribute that every offer's event carries, spelt as the dashboards know it.
std::string CountryAttribute();

/// The menu's start-up pop-ups come one after another: the dailies, the league's news, then an offer.
void ContinueStartUpPopUps();

}  // namespace game::store
