// The screens' door to the phone's store: purchases, prices, the waiting pop-up, and what the player looked
// at.
#include "engine/ui/widgets.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/store/purchaser.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

// Stands in for a price while the store does not list the product.
constexpr const char* NO_PRICE = "BUY";

using Seen = UserStoreBehaviour;
using enum E_EVENT_NAME;

// Ties a counter in the user's saved behaviour to the event sent with it. The counter is a pointer
// to a member, so the table can name a field without having a user. Null means that there is no
// tally for that sighting.
struct Tally {
    int Seen::* counter = nullptr;
    E_EVENT_NAME event = {};
};

struct WatchedProduct {
    std::string_view id;
    /// By StoreSighting. A product that is never on offer counts every sighting as a click.
    Tally tallies[3];
};

// The tallies in a row are a click, an offer shown and an offer clicked. StoreSighting's value is
// the index, so its order and this one must change together. Rows with one tally leave the other
// two with a null counter. A new product needs a row here before its sightings are counted.
constexpr WatchedProduct WATCHED_PRODUCTS[] = {
    {"prefs_iap_cash_1", {{&Seen::iap_Cashpack1_Clicked, IAP_Cashpack1_Clicked}}},
    {"prefs_iap_cash_2", {{&Seen::iap_Cashpack2_Clicked, IAP_Cashpack2_Clicked}}},
    {"prefs_iap_cash_3", {{&Seen::iap_Cashpack3_Clicked, IAP_Cashpack3_Clicked}}},
    {"prefs_iap_cash_4", {{&Seen::iap_Cashpack4_Clicked, IAP_Cashpack4_Clicked}}},
    {"prefs_iap_cash_5", {{&Seen::iap_Cashpack5_Clicked, IAP_Cashpack5_Clicked}}},
    {"prefs_iap_cash_6",
     {{&Seen::iap_Cashpack6_Clicked, IAP_Cashpack6_Clicked},
      {&Seen::iap_Offer_CashPack6_Shown, IAP_Offer_Cashpack6_Shown},
      {&Seen::iap_Offer_CashPack6_Clicked, IAP_Offer_Cashpack6_Clicked}}},
    {"prefs_iap_combo_pack_1",
     {{&Seen::iap_Combo1_Clicked, IAP_Combo1_Clicked},
      {&Seen::iap_Offer_Combo1_Shown, IAP_Offer_Combo1_Shown},
      {&Seen::iap_Offer_Combo1_Clicked, IAP_Offer_Combo1_Clicked}}},
    {"prefs_iap_combo_pack_2",
     {{&Seen::iap_Combo2_Clicked, IAP_Combo2_Clicked},
      {&Seen::iap_Offer_Combo2_Shown, IAP_Offer_Combo2_Shown},
      {&Seen::iap_Offer_Combo2_Clicked, IAP_Offer_Combo2_Clicked}}},
    {"prefs_iap_combo_pack_3",
     {{&Seen::iap_Combo3_Clicked, IAP_Combo3_Clicked},
      {&Seen::iap_Offer_Combo3_Shown, IAP_Offer_Combo3_Shown},
      {&Seen::iap_Offer_Combo3_Clicked, IAP_Offer_Combo3_Clicked}}},
    {"prefs_iap_combo_pack_4",
     {{&Seen::iap_Combo4_Clicked, IAP_Combo4_Clicked},
      {&Seen::iap_Offer_Combo4_Shown, IAP_Offer_Combo4_Shown},
      {&Seen::iap_Offer_Combo4_Clicked, IAP_Offer_Combo4_Clicked}}},
    {"prefs_iap_card_slot_1",
     {{&Seen::iap_Card1_Clicked, IAP_Card1_Clicked},
      {&Seen::iap_Offer_Card1_Shown, IAP_Offer_Card1_Shown},
      {&Seen::iap_Offer_Card1_Clicked, IAP_Offer_Card1_Clicked}}},
    {"prefs_iap_card_slot_2",
     {{&Seen::iap_Card2_Clicked, IAP_Card2_Clicked},
      {&Seen::iap_Offer_Card2_Shown, IAP_Offer_Card2_Shown},
      {&Seen::iap_Offer_Card2_Clicked, IAP_Offer_Card2_Clicked}}},
    {"prefs_iap_card_slot_3",
     {{&Seen::iap_Card3_Clicked, IAP_Card3_Clicked},
      {&Seen::iap_Offer_Card3_Shown, IAP_Offer_Card3_Shown},
      {&Seen::iap_Offer_Card3_Clicked, IAP_Offer_Card3_Clicked}}},
    {"VK01",
     {{&Seen::iap_VipKit_Clicked, IAP_VipKit_Clicked},
      {&Seen::iap_Offer_VipKit_Shown, IAP_Offer_VipKit_Shown},
      {&Seen::iap_Offer_VipKit_Clicked, IAP_Offer_VipKit_Clicked}}},
    {"UK01",
     {{&Seen::iap_UltimateKit_Clicked, IAP_UltimateKit_Clicked},
      {&Seen::iap_Offer_UltimateKit_Shown, IAP_Offer_UltimateKit_Shown},
      {&Seen::iap_Offer_UltimateKit_Clicked, IAP_Offer_UltimateKit_Clicked}}},
};

// Null until the store has listed its products, and for an id that it does not list, so callers
// must check. The pointer leads into Purchaser's own list.
const services::Product* ProductWithId(const std::string& productId) {
    return Purchaser::Instance->ProductWithId(productId);
}

}  // namespace

void MyPluginManager::ListenToStore() {
    Purchaser::OnInitilaisationCompleteEvent.Add(this, [](const std::vector<services::Product>& products) {
        LogInfo("the store lists {} products", products.size());
        // The first product speaks for the whole store. A code that is already set stays as it is.
        if (GameData::CurrentCurrencyCode.empty() && !products.empty()) {
            GameData::CurrentCurrencyCode = products.front().currencyCode;
        }
    });
}

// Purchaser keeps `grant` until the store answers: it runs when the purchase completes, and is
// dropped when the purchase fails.
void MyPluginManager::PurchaseInAppItem(const std::string& productId, std::function<void()> grant) {
    Purchaser::Instance->BuyIAPItem(productId, std::move(grant));
}

void MyPluginManager::OnRestoreClick() {
    Purchaser::Instance->RestorePurchases();
}

bool MyPluginManager::isInAppInitialised() const {
    return Purchaser::Instance->IsInitialized();
}

// Also true after a failed attempt: it tells that the store has answered, not that it can sell.
// IsStoreInitFailed tells the two apart.
bool MyPluginManager::IsStoreInitCompleted() const {
    return Purchaser::Instance->isInitCompleted;
}

bool MyPluginManager::IsStoreInitFailed() const {
    return Purchaser::Instance->isInitFailed;
}

// Does nothing once the store is initialised, since Init returns early then.
void MyPluginManager::RetryStoreInit() {
    Purchaser::Instance->Init();
}

std::string MyPluginManager::GetCostForIAPID(const std::string& productId) const {
    const services::Product* product = ProductWithId(productId);
    // Built from the number, not from the store's own price text: 1.5 with the code USD gives
    // "1.50 USD".
    return product ? fmt::format("{:.2f} {}", product->price, product->currencyCode) : NO_PRICE;
}

double MyPluginManager::getCostFromDecimal(const std::string& productId) const {
    const services::Product* product = ProductWithId(productId);
    // Zero stands for an unlisted product, so a caller cannot tell that from a price of zero.
    return product ? product->price : 0;
}

// Reads the currency off the first cash pack. While that is not listed the answer is the NO_PRICE
// text, which is no currency code.
std::string MyPluginManager::getCurrenycode() const {
    const services::Product* product = ProductWithId(IAP_CASH.front());
    return product ? product->currencyCode : NO_PRICE;
}

void MyPluginManager::TransactionLoader(bool show, const std::string& text) {
    // The text is set before the pop-up appears, so the last message is not seen first. When
    // hiding, `text` is ignored.
    if (show) obj_CommonLoadingPopUp->Find<Text>("message")->Set(text);
    obj_CommonLoadingPopUp->SetActive(show);
}

void MyPluginManager::IapOrOffersClickedOrShowed(const std::string& id, StoreSighting sighting) {
    UserDeckManager& user = *UserDeckManager::Instance;
    // The id must match a row in full. One that is not in the table sends no event and counts
    // nothing.
    const auto* product = std::ranges::find(WATCHED_PRODUCTS, id, &WatchedProduct::id);
    if (product != std::end(WATCHED_PRODUCTS)) {
        Tally tally = product->tallies[static_cast<int>(sighting)];
        // An offer of "prefs_iap_cash_1" being shown finds a null counter at index 1, and so
        // counts as a click at index 0. Without this step the line below would go through a null
        // member pointer.
        if (!tally.counter) tally = product->tallies[0];
        ++(user.userStoreBehaviour.*tally.counter);
        SendEventData(tally.event);
    }
    // Outside the test above, so an unwatched id also leads to a save.
    user.SaveData();
}

}  // namespace game
