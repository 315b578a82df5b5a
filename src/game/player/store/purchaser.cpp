/*
 * Lists the products with the platform's billing service, sells and restores them, and books what
 * was bought. Init has to succeed first, because purchases look their product up in the list that
 * it stores. BuyIAPItem keeps the caller's grant in `pendingSale` until the store answers, and the
 * answer goes to CompletePurchase or OnPurchaseFailed. Restored purchases pass through
 * CompletePurchase too. It books the sale, hands out the goods and tells the listeners under one
 * held save, and reports the sale afterwards.
 */
#include "game/player/store/purchaser.h"

#include "base/clock.h"
#include "engine/ui/layout.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/player/platform/platform_setting.h"

namespace game {
namespace {

using services::Product;
using services::TheBilling;
using Ids = ProductIds;
using enum E_EVENT_NAME;

constexpr const char* CONNECTING = "Please Wait.. Connecting to store..";

// The reason stays empty except for a failed purchase.
EventData Described(const Product& product, const std::string& reason = {}) {
    return {product.id, product.priceText + " " + product.currencyCode, reason};
}

}  // namespace

REGISTER_CONTROLLER(Purchaser);

// Init asks the store for these products, so one that is left out here cannot be found, bought or
// restored later.
std::vector<services::ProductDefinition> ProductCatalogue() {
    std::vector<services::ProductDefinition> catalogue;
    const auto add = [&](const auto& ids) {
        for (const char* id : ids) catalogue.push_back({id});
    };
    // An old price is a product of its own with its own id. Two ids make four entries: the two
    // themselves, then their old-price twins.
    const auto addWithOldPrices = [&](const auto& ids) {
        add(ids);
        for (const char* id : ids) catalogue.push_back({OldPriceId(id)});
    };
    addWithOldPrices(std::array{Ids::IAP_CARD[0], Ids::IAP_CARD[1]});
    add(std::array{Ids::IAP_CARD[2]});
    add(Ids::IAP_CASH);
    add(Ids::IAP_TICKET_GOLD);
    add(Ids::IAP_TICKET_SILVER);
    add(Ids::IAP_TICKET_BRONZE);
    addWithOldPrices(Ids::IAP_COIN);
    addWithOldPrices(std::array{Ids::IAP_SUPREME_KIT, Ids::IAP_VIP_KIT, Ids::IAP_ULTIMATE_KIT});
    add(std::array{Ids::IAP_SUPREME_KIT_25PERCENT, Ids::IAP_VIP_KIT_25PERCENT,
                   Ids::IAP_ULTIMATE_KIT_25PERCENT});
    add(std::array{Ids::IAP_SUPREME_KIT_50PERCENT, Ids::IAP_VIP_KIT_50PERCENT,
                   Ids::IAP_ULTIMATE_KIT_50PERCENT});
    addWithOldPrices(Ids::IAP_NEW_COMBO_PACK);
    addWithOldPrices(std::array{Ids::IAP_ALL_EPIC_PACK, Ids::IAP_ALL_LEGENDARY_PACK});
    addWithOldPrices(Ids::IAP_MINISTORE_CASH);
    addWithOldPrices(Ids::IAP_CARDDEALS);
    add(std::array{Ids::IAP_COMBO_NEW, Ids::IAP_COMBO_OLD, Ids::IAP_NEW_STARTER_PACK, Ids::IAP_REMOVEADS});
    // The one entry that names its type. The others take the default of ProductDefinition.
    catalogue.push_back({Ids::IAP_SUB_VIP_MONTHLY_PASS, services::ProductType::Subscription});
    return catalogue;
}

// Gathers the events that fit a purchase, and one purchase can raise several. A first purchase of
// IAP_CASH[4] with the country code "IN" gives the fifth cash pack's event, PurchaseCount_1,
// PurchaseCountry_IND and CashPack5_Success. A country that is not in the table adds nothing.
std::vector<E_EVENT_NAME> PurchaseEvents(const std::string& productId, int purchaseCount,
                                         const std::string& countryCode) {
    constexpr int COUNT_MILESTONES[] = {2, 5, 10, 25, 50, 100};
    constexpr std::pair<std::string_view, E_EVENT_NAME> COUNTRIES[] = {
        {"IN", PurchaseCountry_IND}, {"PK", PurchaseCountry_PAK}, {"AU", PurchaseCountry_AUS},
        {"BD", PurchaseCountry_BAN}, {"ZA", PurchaseCountry_RSA}, {"AE", PurchaseCountry_UAE},
        {"UK", PurchaseCountry_UK},  {"US", PurchaseCountry_US}};
    // By the start of the product's id. The fourth ticket packs are "Pack3" because the first is never shown.
    constexpr std::pair<std::string_view, E_EVENT_NAME> FAMILIES[] = {
        {Ids::IAP_SUPREME_KIT, KitBag_Supreme_Success},
        {Ids::IAP_VIP_KIT, KitBag_VIP_Success},
        {Ids::IAP_ULTIMATE_KIT, KitBag_Ultimate_Success},
        {"prefs_iap_card_slot_", MenuCardDealsPurchase_Success},
        {"prefs_iap_bronze_", Tickets_Bronze_Success},
        {"prefs_iap_silver_", Tickets_Silver_Success},
        {"prefs_iap_gold_", Tickets_Gold_Success},
        {Ids::IAP_CASH[4], CashPack5_Success},
        {Ids::IAP_CASH[5], CashPack6_Success},
        {Ids::IAP_TICKET_GOLD[3], GoldPack3_Success},
        {Ids::IAP_TICKET_SILVER[3], SilverPack3_Success}};

    std::vector<E_EVENT_NAME> events;
    // The position in IAP_CASH picks the event, so the packs and their events must keep the same
    // order.
    if (const int pack = IndexIn(Ids::IAP_CASH, productId); pack >= 0)
        events.push_back(NthEvent(IAP_Cash_Pack1, pack));
    if (purchaseCount == 1) events.push_back(PurchaseCount_1);
    if (purchaseCount == 2) events.push_back(PurchaseCount_2);
    // A milestone has to be passed, not just reached: the 10th purchase raises the events for 2
    // and 5, and the 11th adds the one for 10. Stopping at the first milestone not passed relies
    // on their rising order. Later purchases raise the passed ones again.
    for (int i = 0; i < std::ssize(COUNT_MILESTONES) && purchaseCount > COUNT_MILESTONES[i]; ++i) {
        events.push_back(NthEvent(PurchaseCount_GreaterThan2, i));
    }
    for (const auto& [code, event] : COUNTRIES) {
        if (code == countryCode) events.push_back(event);
    }
    // The loop does not stop at a match, so an id can raise its family's event and that of a
    // single pack as well.
    for (const auto& [start, event] : FAMILIES) {
        if (productId.starts_with(start)) events.push_back(event);
    }
    return events;
}

void Purchaser::Init() {
    if (IsInitialized()) return;
    // Cleared for a new attempt, so that an earlier failure is not reported while this one runs.
    isInitFailed = false;
    TheBilling().Initialise(ProductCatalogue()).Then(this, [this](const Task<std::vector<Product>>& listed) {
        // Set for either outcome. `isInitFailed` says which it was.
        isInitCompleted = true;
        isInitFailed = !listed.Succeeded();
        if (isInitFailed)
            return LogWarning("OnInitializeFailed InitializationFailureReason:{}", listed.Error());
        // Stored before the event goes out, so listeners can already look products up.
        products = listed.Result();
        OnInitilaisationCompleteEvent(*products);
    });
}

// Null before the list has arrived, or when the id is not in it. The pointer leads into `products`
// and must not be kept beyond the life of that list.
const Product* Purchaser::ProductWithId(const std::string& productId) const {
    if (!products) return nullptr;
    const auto found = std::ranges::find(*products, productId, &Product::id);
    return found == products->end() ? nullptr : &*found;
}

void Purchaser::BuyIAPItem(const std::string& productId, std::function<void()> grant) {
    if (!IsInitialized()) return LogWarning("CAREER BuyProductID FAIL. Not initialized.");
    const Product* product = ProductWithId(productId);
    if (!product || !product->isAvailable) {
        return LogWarning(
            " CAREER BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
    }
    // Holds one sale, with its product's id. The answer is checked against that id, so that a
    // completion for another product does not run this grant.
    pendingSale = Sale{productId, std::move(grant)};
    MyPluginManager& hub = *MyPluginManager::instance;
    hub.TransactionLoader(true, CONNECTING);
    LogInfo("CAREER  Purchasing product asychronously: '{}'", productId);
    hub.AttributionInappClicked(productId, product->priceText, product->currencyCode);
    hub.SendEventData(IAP_Clicked, Described(*product));
    // The product is copied into the callback, because the answer comes long after this pointer
    // was looked up.
    TheBilling().Purchase(*product).Then(this, [this, bought = *product](const Task<std::string>& purchase) {
        if (!purchase.Succeeded()) return OnPurchaseFailed(bought, purchase.Error());
        CompletePurchase(bought, purchase.Result());
    });
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) return LogWarning("RestorePurchases FAIL. Not initialized.");
    if (!IsIos()) return LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = Android");
    MyPluginManager::instance->TransactionLoader(true, CONNECTING);
    LogInfo("RestorePurchases started ...");
    TheBilling().Restore().Then(this, [this](const auto& restored) {
        // The cover is lifted whether or not the restore worked.
        MyPluginManager::instance->TransactionLoader(false);
        LogInfo("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                restored.Succeeded());
        if (!restored.Succeeded()) return;
        for (const auto& [productId, transactionId] : restored.Result()) {
            // A restored id that the store does not list is passed over.
            if (const Product* product = ProductWithId(productId)) CompletePurchase(*product, transactionId);
        }
    });
}

void Purchaser::OnPurchaseFailed(const Product& product, const std::string& reason) {
    MyPluginManager& hub = *MyPluginManager::instance;
    hub.TransactionLoader(false);
    // A failure clears the sale if it is for the same product, and leaves a sale of another one
    // waiting.
    if (pendingSale && pendingSale->productId == product.id) pendingSale.reset();
    OnInappPurchaseFailedEvent(product.id);
    LogInfo("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason);
    hub.AttributionInappFailed(product.id, product.priceText, product.currencyCode, reason);
    hub.SendEventData(IAP_Failed, Described(product, reason));
}

void Purchaser::Book(UserDeckManager& user, const Product& product) {
    const DateTime now = WallClock().UtcNow();
    const auto price = static_cast<float>(product.price);
    // Counted before PurchaseEvents is asked, so the user's first purchase arrives there as 1.
    ++user.inAppCount;
    // The record holds the same moment twice, as date text and as milliseconds in text.
    user.inappPurchaseUserData.push_back(
        {product.id, now.ToString(), std::to_string(now.UnixMilliseconds()), price, product.currencyCode});
    user.totalInAppCost += price;
    user.currencyCode = product.currencyCode;
    // The flag is saved as text, not as a bool.
    if (product.id == Ids::IAP_REMOVEADS) user.isNoAds = "true";
    // CompletePurchase holds saves while this runs, so the booking is not written ahead of the
    // goods.
    user.SaveData();
}

void Purchaser::CompletePurchase(const Product& product, const std::string& transactionId) {
    MyPluginManager& hub = *MyPluginManager::instance;
    // A card deal's grant lifts the cover itself, once the card is on show.
    if (IndexIn(Ids::IAP_CARD, product.id) < 0) hub.TransactionLoader(false);

    UserDeckManager& user = *UserDeckManager::Instance;
    {
        // The booking, the goods and what the listeners grant are written as one save, when this is let go.
        const auto held = user.HoldSaves();
        Book(user, product);
        // A purchase without a matching sale here, such as one restored after a restart, runs no
        // grant. It is still booked, and the listeners are still told.
        if (pendingSale && pendingSale->productId == product.id) {
            // The sale is emptied before its grant runs, so the grant cannot run twice, and a
            // purchase that it starts is not wiped afterwards.
            if (const auto grant = std::exchange(pendingSale, std::nullopt)->grant) grant();
        }
        // Raised while saves are still held, so what the listeners change goes into the same
        // write.
        OnInappPurchaseCompleteEvent(product.id);
    }

    // Reporting begins after the hold has ended, so the purchase is saved before it is announced.
    hub.SendEventData(IAP_Success, Described(product));
    hub.AttributionSetRevenue(product.price, product.currencyCode, transactionId, product.id);
    // The count read here already includes this purchase, because Book has run.
    for (const E_EVENT_NAME event : PurchaseEvents(product.id, user.inAppCount, user.myCountryCode)) {
        hub.SendEventData(event, Described(product));
    }
    hub.SendSocialPurchaseEvent(product.id, product.price, product.currencyCode);
    OfferAgentManager::Instance->OnPurchaseVerification(product.id, product.price, product.currencyCode,
                                                        transactionId);
    OfferAgentManager::Instance->ChangeInGameData();
}

}  // namespace game
