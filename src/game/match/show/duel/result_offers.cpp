/*
 * Runs the pop-ups over the result page and the coin and cash purchases made from them. Opening a
 * page fills in amounts and prices, a buy button goes through Buy, which remembers the product,
 * and PurchaseSucceeded pays out when the store reports that same product. Pack rows and product
 * ids are matched by position, so their lists must keep the same order.
 */
#include "game/match/show/duel/result_offers.h"

#include "engine/ui/layout.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/store/purchaser.h"
#include "game/player/store/store_basics.h"
#include "game/records/store/store_rules.h"

namespace game {
namespace {

constexpr auto& COIN_PRODUCTS = ProductIds::IAP_COIN;
constexpr auto& CASH_PRODUCTS = ProductIds::IAP_MINISTORE_CASH;

/// The packs that have a product to sell them by.
std::span<const NotEnoughCoinsStoreData> CoinPacks() {
    const auto& packs = UserDeckManager::Instance->storeCardData.notEnoughCoinsStore;
    // Cut to the shorter list, so an index into the span fits both: 6 packs and 4 products give 4.
    // The span points into the deck's own data and should not be kept.
    return {packs.data(), std::min(packs.size(), COIN_PRODUCTS.size())};
}

}  // namespace

REGISTER_CONTROLLER(ResultOffers);

void ShowPrices(Node& tile, const std::string& productId) {
    tile.Find<Button>("buy")->SetLabel(MyPluginManager::instance->GetCostForIAPID(productId));
    tile.Find<Text>("oldPrice")->Set(MyPluginManager::instance->GetCostForIAPID(OldPriceId(productId)));
}

void ResultOffers::OnBind() {
    for (const char* close : {"cashStore/close", "coinStore/close", "notEnoughCoins/close"}) {
        OnClick(close, &ResultOffers::CloseNotEnoughPopUps);
    }
    OnClick("coinStore/buy", [this] { Buy(COIN_PRODUCTS[offeredCoinPack]); });
    for (size_t i = 0; i < CASH_PRODUCTS.size(); ++i) {
        cashPacks[i]->Find<Button>("buy")->clicked.Add(this, [this, i] { Buy(CASH_PRODUCTS[i]); });
    }
    Purchaser::OnInappPurchaseCompleteEvent.Add(this, &ResultOffers::PurchaseSucceeded);
}

bool ResultOffers::OnBackKey() {
    // The rating goes first and alone; a store page that is also open takes another press.
    if (obj_RatePopUp->IsActive()) {
        obj_RatePopUp->SetActive(false);
        return true;
    }
    // Read before the pages are closed, as afterwards it would come out false and the key press
    // would count as unused.
    const bool anyShown = obj_CashStore->IsActive() || obj_NotEnoughCoinsStorePage->IsActive() ||
                          obj_NotEnoughCoinsInfoPage->IsActive();
    CloseNotEnoughPopUps();
    return anyShown;
}

void ResultOffers::NotEnoughCoinsInRoomSelection(int shortfall) {
    // With no pack to sell, the plain notice is shown instead; the lines below index into
    // CoinPacks and need at least one row.
    if (CoinPacks().empty()) return obj_NotEnoughCoinsInfoPage->SetActive(true);

    offeredCoinPack = CoinRowFor(shortfall, CoinPacks());
    Node& page = *obj_NotEnoughCoinsStorePage;
    page.Find<Text>("shortfall")->Set(fmt::format("you are missing {} coins", shortfall));
    // Picture names count from 1, so pack 0 shows coins_1.
    page.Find<Image>("picture")->SetPicture(fmt::format("UI/Packs/coins_{}", offeredCoinPack + 1));
    page.Find<Text>("amount")->Set(CoinPacks()[offeredCoinPack].coinReward);
    ShowPrices(page, COIN_PRODUCTS[offeredCoinPack]);
    page.SetActive(true);
}

void ResultOffers::ShowCashPurchasePage() {
    const UserDeckManager& deck = *UserDeckManager::Instance;
    const std::vector<MiniStoreCashData>& packs = deck.storeCardData.miniStoreCash;
    if (obj_NotEnoughCoinsStorePage->IsActive() || obj_NotEnoughCoinsInfoPage->IsActive()) return;
    // The loop reads one row per product, so a shorter list from the store data keeps the page
    // shut rather than being read past its end.
    if (packs.size() < CASH_PRODUCTS.size()) return;

    for (size_t i = 0; i < CASH_PRODUCTS.size(); ++i) {
        cashPacks[i]->Find<Text>("amount")->Set(packs[i].cashReward);
        ShowPrices(*cashPacks[i], CASH_PRODUCTS[i]);
    }
    obj_CashStore->Find<Text>("available/amount")->Set(deck.Cash);
    obj_CashStore->SetActive(true);
}

void ResultOffers::Buy(const std::string& productId) {
    // Stored before the store is called, so that even an immediate answer finds it.
    _inappID = productId;
    MyPluginManager::instance->PurchaseInAppItem(productId);
}

void ResultOffers::PurchaseSucceeded(const std::string& sku) {
    if (sku != _inappID) return;
    // Forgotten before the payout, so a repeat of the event no longer matches and pays nothing.
    _inappID.clear();
    CloseNotEnoughPopUps();

    UserDeckManager& deck = *UserDeckManager::Instance;
    // A negative index means the product is not a coin pack, and since Buy is bound to these two
    // lists alone, it must then be a cash pack. The cash row is read with at(), which throws if
    // the row does not exist.
    if (const int pack = IndexIn(COIN_PRODUCTS, sku); pack >= 0) {
        store::GrantCoins(CoinPacks()[pack].coinReward, sku, "Shop");
    } else {
        deck.AddCash(deck.storeCardData.miniStoreCash.at(IndexIn(CASH_PRODUCTS, sku)).cashReward);
    }
}

void ResultOffers::CloseNotEnoughPopUps() {
    obj_CashStore->SetActive(false);
    obj_NotEnoughCoinsStorePage->SetActive(false);
    obj_NotEnoughCoinsInfoPage->SetActive(false);
}

}  // namespace game
