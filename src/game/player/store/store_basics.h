// What the store's rules and screens reach for: the configuration from the server, the prices, the server's
// clock and the catalogue.
#pragma once

#include <string>

#include "base/date_time.h"
#include "game/records/data/store_card_data.h"
#include "game/records/fwd.h"

namespace game {
struct PlayerCard;
}

namespace game::store {

const StoreCardData& Config();
std::string PriceOf(const std::string& productId);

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

}  // namespace game::store
