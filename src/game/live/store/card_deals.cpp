/*
 * Builds the list of card deals from the store's configuration and the user's deck, and closes the
 * deal period when its time is up. CurrentCardDeals makes a cash deal of a listed card that the
 * user owns and a real-money or video deal of one they don't, then gives the next free slot to an
 * offer player. The price step of each slot and the offer player's id are kept in the shared deck
 * manager, and RunDealClock resets both.
 */
#include "game/live/store/card_deals.h"

#include "base/strings.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/store/store_basics.h"
#include "game/records/data/built_in_data.h"
#include "game/records/store/product_ids.h"

namespace game {
namespace {

using namespace store;

UserDeckManager& Deck() {
    return *UserDeckManager::Instance;
}

CardBankManager& Bank() {
    return *CardBankManager::Instance;
}

constexpr int DEAL_POSITIONS = ProductIds::IAP_CARD.size();
constexpr size_t OFFER_PLAYERS_REMEMBERED = 6;

CardDeal CashDeal(UserPlayerCard& owned, int position, Division division) {
    const auto& steps = BuiltIn::CardPrices().allCashCardData;
    // The stored step may lie past the end of the price list: with four steps, a stored 6 reads
    // step 3. The index list must already cover the position, since at() throws otherwise.
    const int step = std::clamp<int>(Deck().currentCashCardIndex.at(position), 0, std::ssize(steps) - 1);
    return {.kind = CardDeal::Kind::Cash,
            .position = position,
            .card = owned.playerCard,
            .owned = &owned,
            .copies = StepPrice(steps[step], owned.playerCard->card_grade, owned.properties,
                                Bank().playerUpgradeConfig, division)};
}

// The choice is stored by id, so later calls in the period answer the same player. Null when
// nobody can be chosen.
UserPlayerCard* OfferPlayer() {
    UserDeckManager& user = Deck();
    if (user.currentOfferPlayerId.empty()) {
        user.currentOfferPlayerId = ChooseOfferPlayer(user.MyPlayerCards, Config(), user.offerPlayerIds);
        if (user.currentOfferPlayerId.empty()) return nullptr;
        user.offerPlayerIds.push_back(user.currentOfferPlayerId);
        // A seventh id pushes out the oldest.
        if (user.offerPlayerIds.size() > OFFER_PLAYERS_REMEMBERED)
            user.offerPlayerIds.erase(user.offerPlayerIds.begin());
    }
    return user.PlayerCardWithId(user.currentOfferPlayerId);
}

}  // namespace

std::vector<CardDeal> CurrentCardDeals() {
    // Keeps the steps already reached and adds zeros for new slots, which CashDeal relies on.
    Deck().currentCashCardIndex.resize(DEAL_POSITIONS);
    const int listed = std::min<int>(std::ssize(Config().allCards), DEAL_POSITIONS);
    std::vector<CardDeal> deals;
    for (int position = 0; position < listed; ++position) {
        const SingleStoreCardData& row = Config().allCards[position];
        if (UserPlayerCard* owned = Deck().PlayerCardWithId(row.id)) {
            deals.push_back(CashDeal(*owned, position, Division::Whole));
        } else if (PlayerCard* card = CatalogueCard(row.id)) {
            deals.push_back(
                {.kind = IsVideoUnlock(row) ? CardDeal::Kind::WatchVideo : CardDeal::Kind::RealMoney,
                 .position = position,
                 .card = card,
                 .videosToUnlock = row.watchVideoUnlockCount});
        }
    }
    // With two rows listed, the offer player takes position 2, provided that the store has a third
    // slot.
    if (listed > 0 && listed < DEAL_POSITIONS) {
        if (UserPlayerCard* owned = OfferPlayer()) deals.push_back(CashDeal(*owned, listed, Division::Exact));
    }
    return deals;
}

bool IsVideoUnlock(const SingleStoreCardData& card) {
    return ToLower(card.isVideoUnlock) == "true";
}

const char* CardDealProduct(int position) {
    return ProductIds::IAP_CARD.at(position);
}

std::string CardDealOldPriceProduct(int position) {
    // The third slot has no twin of its own.
    return OldPriceId(CardDealProduct(std::min(position, 1)));
}

TimeSpan RunDealClock() {
    // The server set the deals' end by its own clock, which the device's need not agree with.
    const TimeSpan left = TimeUntil(Config().expiryTime);
    // A period marked closed stays closed here, even if the expiry time moves ahead.
    if (left > TimeSpan() && !Deck().isStoreClosed) return left;
    Deck().isStoreClosed = true;
    Deck().currentCashCardIndex.assign(DEAL_POSITIONS, 0);
    Deck().currentOfferPlayerId.clear();
    return {};
}

}  // namespace game
