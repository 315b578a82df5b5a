// The player cards on sale in this deal period: the server's two, and copies of one of the user's own.
// The store's tab and the home page's panel both show this list.
#pragma once

#include <vector>

#include "game/records/store/store_rules.h"

namespace game {

struct CardDeal {
    enum class Kind { RealMoney, Cash, WatchVideo };

    Kind kind = Kind::RealMoney;
    int position = 0;
    PlayerCard* card = nullptr;
    /// Only for cash.
    UserPlayerCard* owned = nullptr;
    CopiesForCash copies = {};
    int videosToUnlock = 0;
};

/// Chooses the period's offer player, if it has none yet.
std::vector<CardDeal> CurrentCardDeals();

bool IsVideoUnlock(const SingleStoreCardData& card);
const char* CardDealProduct(int position);
std::string CardDealOldPriceProduct(int position);

/// Ends the period if its time is up, and answers what is left of it.
base::TimeSpan RunDealClock();

}  // namespace game
