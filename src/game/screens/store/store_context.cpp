#include "game/screens/store/store_context.h"

#include "game/platform/offer_agent_manager.h"
#include "game/player/backend/backend_manager2.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/store_packs.h"
#include "game/screens/backend/leader_booard_ui_manager.h"
#include "game/screens/shell/ui_manager.h"

namespace game::store {

DateTime ServerNow() {
    return BackendManager2::getServerDateTime();
}

TimeSpan TimeUntil(const std::string& endDate) {
    return DateTime::Parse(endDate).value_or(DateTime()) - ServerNow();
}

PlayerCard* CatalogueCard(const std::string& id) {
    return Bank().PlayerCardWithId(id);
}

int CashInPack(int index) {
    const auto& remote = Config().cashStorePack;
    return index < std::ssize(remote) ? remote[index].cashCount
                                      : BuiltIn::StorePacks().cashPacks.at(index).cashAmount;
}

void GrantCoins(int coins, const std::string& source, const std::string& page) {
    Deck().AddCoins(coins);
    OfferAgentManager::Instance->UpdateCoinSourced(coins, source, page);
}

std::string CountryAttribute() {
    return "County_Code: " + Deck().myCountryCode;
}

void ContinueStartUpPopUps() {
    UiManager::Find()->node->GetInChildren<LeaderBooardUiManager>()->CheckForPromotionAndRelegation();
}

}  // namespace game::store
