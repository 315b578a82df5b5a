/*
 * Turns server texts and JSON into values the game can use, with a fallback for a malformed price
 * pair or an unset fee.
 */
#include "game/records/data/store_card_data.h"

#include <cmath>

#include "base/bounds.h"
#include "base/json.h"
#include "base/strings.h"
#include "game/records/data/remote_limits.h"

namespace game {

SingleKitBagOffer SingleKitBagOffer::Parse(const std::string& kitId, const std::string& prices) {
    const std::vector<std::string> pieces = base::Split(prices, "/");
    const auto basePrice = base::ParseInt(pieces.front());
    const auto actualPrice = base::ParseInt(pieces.back());
    // An empty optional compares less than any number, so a price that is not a number fails these
    // tests too, before either is dereferenced.
    if (pieces.size() != 2 || basePrice <= 0 || actualPrice < 0) return {.kitBagName = kitId};

    // The difference comes first, so that an exact fifth off does not round up to 21 per cent.
    const double discount = 100.0 * (*basePrice - *actualPrice) / *basePrice;
    // "100/80" gives 20 per cent and "3/2" gives 33.3, rounded up to 34. Equal prices give 0 and
    // no offer, though both prices are kept.
    return {*basePrice, *actualPrice, static_cast<float>(std::ceil(discount)), actualPrice < basePrice,
            kitId};
}

int StoreCardData::FranchiseLeagueFee() const {
    constexpr int DEFAULT_FEE = 15;
    // 0 is the field's default, so an unset fee costs 15 and a free entry cannot be configured.
    return cashcountToPlayPLC > 0 ? cashcountToPlayPLC : DEFAULT_FEE;
}

std::optional<StoreCardData> StoreDataFrom(const base::Json& document) {
    std::optional<StoreCardData> store = base::FromJson<StoreCardData>(document);
    if (store) base::KeepFirst(store->allRoomsData.roomInfos, MOST_ROOMS, "rooms");
    return store;
}

}  // namespace game
