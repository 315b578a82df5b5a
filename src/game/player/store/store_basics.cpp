/*
 * Answers the store's small questions about prices, cash packs, cards and time by asking the
 * managers that hold the data. Nothing is kept here, so each call sees the current state. Those
 * managers must exist before the first call.
 */
#include "game/player/store/store_basics.h"

#include "game/player/backend/backend_manager2.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/store_packs.h"

namespace game::store {

const StoreCardData& Config() {
    return UserDeckManager::Instance->storeCardData;
}

std::string PriceOf(const std::string& productId) {
    return MyPluginManager::instance->GetCostForIAPID(productId);
}

DateTime ServerNow() {
    return BackendManager2::getServerDateTime();
}

TimeSpan TimeUntil(const std::string& endDate) {
    // A stored end that has passed gives a negative span, so callers can test the sign.
    return DateTime::Parse(endDate).value_or(DateTime()) - ServerNow();
}

PlayerCard* CatalogueCard(const std::string& id) {
    return CardBankManager::Instance->PlayerCardWithId(id);
}

int CashInPack(int index) {
    const auto& remote = Config().cashStorePack;
    // With three remote packs, index 2 reads the server's entry and index 3 falls through to the
    // built-in list, where `at` throws if that is too short as well. The index must not be
    // negative.
    return index < std::ssize(remote) ? remote[index].cashCount
                                      : BuiltIn::StorePacks().cashPacks.at(index).cashAmount;
}

void GrantCoins(int coins, const std::string& source, const std::string& page) {
    UserDeckManager::Instance->AddCoins(coins);
    OfferAgentManager::Instance->UpdateCoinSourced(coins, source, page);
}

std::string CountryAttribute() {
    return "County_Code: " + UserDeckManager::Instance->myCountryCode;
}

}  // namespace game::store
