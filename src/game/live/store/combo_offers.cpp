/*
 * Keeps the user's clocks for the time-limited packs, tells which packs can still be bought, and
 * hands over what was bought. addComboOffersToUsersData has to come first: it makes the states and
 * stamps their dates from the server's time. LiveCombos then reads those dates, and GrantCombo
 * marks a state as claimed and pays out its offer. A state, its configured offer and its product
 * share one index, with the combo packs first and the card packs after them.
 */
#include "game/live/store/combo_offers.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/squad_figures.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/store/store_basics.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

using namespace store;

MyPluginManager& Plugins() {
    return *MyPluginManager::instance;
}

UserDeckManager& Deck() {
    return *UserDeckManager::Instance;
}

CardBankManager& Bank() {
    return *CardBankManager::Instance;
}

struct CardPack {
    const char* productId;
    CardLevel grade;
    E_EVENT_NAME bought;
};

constexpr int COMBO_PACKS = ProductIds::IAP_NEW_COMBO_PACK.size();
constexpr CardPack CARD_PACKS[] = {
    {ProductIds::IAP_ALL_EPIC_PACK, CardLevel::Epic, E_EVENT_NAME::IAP_Offer_EpicPack},
    {ProductIds::IAP_ALL_LEGENDARY_PACK, CardLevel::Legendary, E_EVENT_NAME::IAP_Offer_LegendaryPack}};

/// Offers beyond these have no product, and are ignored.
int OfferCount() {
    // With four combo packs and two card packs, eight configured offers count as six.
    return std::min<int>(std::ssize(Config().newComboOffer), COMBO_PACKS + std::size(CARD_PACKS));
}

double ValidityOf(int index) {
    // Text that is not a number falls back to the validity that a fresh state has.
    return ParseDouble(Config().newComboOffer[index].expiryTime)
        .value_or(ComboOffersData().offerValidTimeInSec);
}

void GrantComboPack(const StoreNewComboOffer& offer, const std::string& productId) {
    // An unknown card id skips the card alone; the cash and coins are still paid.
    if (PlayerCard* card = CatalogueCard(offer.cardId)) Deck().AddPlayerCardToDeck(card, offer.cardCount);
    Deck().AddCash(offer.cashValue);
    GrantCoins(offer.coinValue, productId, "Shop");
    // One event stands for all four packs; its first attribute tells them apart.
    Plugins().SendEventData(
        E_EVENT_NAME::IAP_New_ComboPack5,
        {productId, fmt::format("Value Multiplier: {}", Config().comboOffer.multiplierValue),
         CountryAttribute()});
}

}  // namespace

void addComboOffersToUsersData() {
    if (!Utility::isVersionNumberIsGreaterForComboOffer()) return;
    UserDeckManager& user = Deck();
    std::vector<ComboOffersData>& states = user.userComboOffersData;
    if (user.storeNewOffersVersion < Config().storeNewComboOfferVersion) {
        // Clearing drops the claimed marks too, so a new version puts every pack on sale again.
        states.clear();
        user.storeNewOffersVersion = Config().storeNewComboOfferVersion;
        Preferences::SetInt("StoreOfferVersion", user.storeNewOffersVersion);
    }
    if (OfferCount() == 0) return;

    // Taken after the clearing above, so that refilled states differ from it and are saved. When
    // nothing changes, the save is skipped.
    const std::string before = ToJsonText(states);
    // Once the states exist, the first offer's validity stands for all of them.
    for (ComboOffersData& state : states) state.offerValidTimeInSec = ValidityOf(0);
    if (states.empty()) {
        states.resize(OfferCount());
        for (int i = 0; i < OfferCount(); ++i) {
            states[i].comboOfferID = i + 1;
            states[i].offerValidTimeInSec = ValidityOf(i);
        }
    }
    for (ComboOffersData& state : states) {
        // Switches the state on and tells whether it was on before. A clock that is already
        // running must not restart, or the offer would never end.
        if (std::exchange(state.isEnabled, 1)) continue;
        state.isExpired = 0;
        state.comboStartDate = ServerNow().ToString();
        state.comboEndDate = ServerNow().AddSeconds(state.offerValidTimeInSec).ToString();
    }
    if (ToJsonText(states) != before) user.SaveData();
}

std::vector<int> LiveCombos(double leastSeconds) {
    std::vector<int> live;
    if (!Utility::isVersionNumberIsGreaterForComboOffer()) return live;
    std::vector<ComboOffersData>& states = Deck().userComboOffersData;
    // The states are rebuilt only when empty, so their number can differ from the number of
    // offers; the shorter list sets the limit.
    for (int i = 0; i < std::min<int>(OfferCount(), std::ssize(states)); ++i) {
        ComboOffersData& state = states[i];
        if (!state.isEnabled || state.isClaimed || state.isExpired) continue;
        const double left = TimeUntil(state.comboEndDate).TotalSeconds();
        // Expiry is noted here, when someone asks. With 30 seconds left and leastSeconds at 60, an
        // offer is left out of the list but not marked as expired.
        if (left <= 0) state.isExpired = 1;
        if (left > leastSeconds) live.push_back(i);
    }
    return live;
}

bool IsComboLive(int index) {
    return std::ranges::count(LiveCombos(), index) > 0;
}

bool IsCardPack(int index) {
    return index >= COMBO_PACKS;
}

CardLevel CardPackGrade(int index) {
    // Only for an index that IsCardPack accepts. With four combo packs, index 5 reads entry 1, the
    // legendary pack.
    return CARD_PACKS[index - COMBO_PACKS].grade;
}

const char* ComboProduct(int index) {
    return IsCardPack(index) ? CARD_PACKS[index - COMBO_PACKS].productId
                             : ProductIds::IAP_NEW_COMBO_PACK[index];
}

std::string ComboOfferName(int index) {
    return fmt::format("Combo_{}", index + 1);
}

void GrantCombo(int index) {
    ComboOffersData& state = Deck().userComboOffersData.at(index);
    // The mark is set before anything is granted, so a second call for the same pack pays nothing.
    // The state must exist, as at() throws for an index beyond the list.
    if (std::exchange(state.isClaimed, 1)) return;
    state.isExpired = 1;

    const StoreNewComboOffer& offer = Config().newComboOffer.at(index);
    if (IsCardPack(index)) {
        const CardPack& pack = CARD_PACKS[index - COMBO_PACKS];
        Deck().AddPlayerCardsToDeck(Bank().GetCardByGrade(pack.grade), offer.cardCount);
        Plugins().SendEventData(pack.bought, {pack.productId, CountryAttribute()});
    } else {
        GrantComboPack(offer, ComboProduct(index));
    }
    Deck().SaveData();
}

}  // namespace game
