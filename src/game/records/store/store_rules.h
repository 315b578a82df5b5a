// The store's sums: what copies of a card cost, whose copies are on offer, which pack covers a shortfall,
// and how a countdown reads.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "game/records/data/store_card_data.h"
#include "game/records/data/store_packs.h"

namespace game {

/// Copies of an owned card for cash. None at all means that the card needs no more.
struct CopiesForCash {
    int count = 0;
    int cash = 0;

    bool operator==(const CopiesForCash&) const = default;
};

/// How a part of a step is priced: the server's two deals drop the fraction, and the offer player keeps it.
enum class Division { Whole, Exact };

CopiesForCash StepPrice(const SingleStepCashCardData& step, CardLevel grade, CardProperties card,
                        const UnlockCardConfig& upgrades, Division division);

/// The best owned batsman, or bowler, who can still improve and is neither on sale nor was lately; else
/// empty.
std::string ChooseOfferPlayer(const std::deque<UserPlayerCard>& owned, const StoreCardData& config,
                              const std::vector<std::string>& recentIds);

/// The row that covers the shortfall with the least to spare; row 0 when none does.
int CoinRowFor(int shortfall, std::span<const NotEnoughCoinsStoreData> rows);

/// The last offer whose coin limits hold these coins, else 0.
int ComboForCoins(int coins, std::span<const StoreNewComboOffer> offers);

/// "1d:0h:3m:4s", "5m:9s"
std::string DealCountdownText(base::TimeSpan left);
/// "1d : 0h : 3m", or under a day ClockText.
std::string OfferCountdownText(base::TimeSpan left);
/// "0h : 5m : 9s"
std::string ClockText(base::TimeSpan left);

}  // namespace game
