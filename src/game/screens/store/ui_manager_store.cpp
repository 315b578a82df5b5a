// The menu's ways into the store, the panels for running short, and the purchases that its own pop-ups sell.
#include "engine/ui/widgets.h"
#include "game/player/store/purchaser.h"
#include "game/records/data/built_in_data.h"
#include "game/records/store/store_rules.h"
#include "game/screens/economy/player_upgrade_pop_up_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/in_app_manager.h"
#include "game/screens/store/single_subscription_handler.h"
#include "game/screens/store/store_context.h"
#include "game/screens/store/store_panel_manager.h"

namespace game {
namespace {

using namespace store;
using Section = StorePanelManager::Section;

// Treated as one group: CloseNotEnoughPanels hides them all, and BindStore gives each a close
// button and an answer to the back key. A new name needs a node with a "close" child. The last two
// are pop-ups that Sell opens, and standing in this list is what gets them closed.
constexpr const char* SHORTAGE_PANELS[] = {"notEnoughCoins", "notEnoughCash", "notEnoughTickets", "coinPack",
                                           "buyCash"};

}  // namespace

void UiManager::BindStore() {
    OnClick("home/store", &UiManager::VisitCardStore);
    OnClick("topPanel/coins", &UiManager::AddCoinsPressed);
    OnClick("topPanel/cash", &UiManager::AddCashPressed);
    // Hands over no grant, unlike the purchases that go through Sell.
    OnClick("home/noAds", [this] {
        if (!isInFtueFlow) Plugins().PurchaseInAppItem(ProductIds::IAP_REMOVEADS);
    });
    OnClick("home/vipPass", [this] { ShowSubscriptionPanel(""); });
    OnClick("home/vipPass/buy", &UiManager::OnSubscriptionBuyClick);

    for (const char* name : SHORTAGE_PANELS) {
        OnClick(fmt::format("{}/close", name), &UiManager::CloseNotEnoughPanels);
        AnswerBackKey("NotEnough", node->Find(name), [this] { CloseNotEnoughPanels(); });
    }
    OnClick("notEnoughCoins/visit", &UiManager::VisitCoinStore);
    OnClick("notEnoughCash/visit", &UiManager::VisitCashStore);
    OnClick("notEnoughTickets/visit", &UiManager::VisitTicketStore);
    OnClick("notEnoughCoins/watch", [this] {
        CloseNotEnoughPanels();
        WatchVideoForCoins();
    });

    AnswerBackKey("StorePlayer", popUps->storePlayerPopUpManager->node,
                  [this] { popUps->storePlayerPopUpManager->ClosePopUp(); });
    popUps->storePlayerPopUpManager->buyWithMoneyPressed.Add(
        this, [](int tile) { InAppManager::Instance->BuyCard(tile); });
    popUps->storePlayerPopUpManager->closedInStore.Add(this,
                                                       [this] { pages->storePanel->CardFilterSetUp(); });

    Purchaser::OnInappPurchaseCompleteEvent.Add(this, &UiManager::PurchaseSucceeded);
    BindOffers();
    BindTournamentShop();
}

void UiManager::OpenNotEnoughCoins() {
    node->Find("notEnoughCoins")->SetActive(true);
    currentUserLocation = UILoc::notEnoughCoin;
}

// The flag waits for StorePanelClosed, which then raises the offers pop-up again. Each call
// overwrites it, so opening the panel with false drops an earlier request.
void UiManager::OpenNotEnoughCash(bool fromOffer) {
    isFromOffers = fromOffer;
    node->Find("notEnoughCash")->SetActive(true);
    currentUserLocation = UILoc::notEnoughCash;
}

void UiManager::OpenNotEnoughTickets() {
    node->Find("notEnoughTickets")->SetActive(true);
    currentUserLocation = UILoc::notEnoughTicket;
}

void UiManager::CloseNotEnoughPanels() {
    for (const char* name : SHORTAGE_PANELS) node->Find(name)->SetActive(false);
}

void UiManager::NotEnoughCoinsInRoomSelection(int roomIndex) {
    // Rows and products are paired by index, so the list is cut to the shorter of the two: 6 rows
    // with 5 products leave 5, and IAP_COIN[row] below stays in range.
    const std::span rows =
        std::span(Config().notEnoughCoinsStore)
            .first(std::min(Config().notEnoughCoinsStore.size(), ProductIds::IAP_COIN.size()));
    if (rows.empty()) return OpenNotEnoughCoins();
    // The at() throws for a room that does not exist. A fee of 5000 against 3200 coins gives a
    // shortfall of 1800, which both picks the row and appears in the text.
    const int shortfall = Bank().allRoomsData.roomInfos.at(roomIndex).entryFee - Deck().Coins;
    const int row = CoinRowFor(shortfall, rows);
    const int coins = rows[row].coinReward;
    const std::string productId = ProductIds::IAP_COIN[row];
    const auto& shelf = BuiltIn::StorePacks().coinPacks;

    Node& popUp = *node->Find("coinPack");
    // Rows beyond the shelf's pictures share the last one: with 4 packs, row 5 shows picture 3.
    // The shelf must hold at least one pack, because size() - 1 wraps round at zero.
    popUp.Find<Image>("picture")->SetPicture(shelf[std::min<size_t>(row, shelf.size() - 1)].mainImg);
    popUp.Find<Text>("amount")->Set(fmt::format("+{}", coins));
    popUp.Find<Text>("description")->Set(fmt::format("you are missing {} coins", shortfall));
    popUp.Find<Text>("oldPrice/label")->Set(PriceOf(OldPriceId(productId)));
    // The grant keeps copies of the amount and the product id rather than the row, so the player
    // gets what the pop-up promised even if the configuration changes before the purchase ends.
    Sell(popUp, {productId, [=] { GrantCoins(coins, productId, "Shop"); }});
    currentUserLocation = UILoc::notEnoughCoin;
}

// CashInPack(0) supplies both the amount in the text and the amount granted; the grant reads it
// again when the purchase completes.
void UiManager::ShowBuyCashIapOnMenuButtonClick() {
    Node& popUp = *node->Find("buyCash");
    popUp.Find<Text>("description")->Set(fmt::format("GET {} CASH NOW!", CashInPack(0)));
    Sell(popUp, {ProductIds::IAP_CASH[0], [] { Deck().AddCash(CashInPack(0)); }});
}

void UiManager::Sell(Node& popUp, Sale sale) {
    Button& buy = *popUp.Find<Button>("buy");
    buy.SetLabel(PriceOf(sale.productId));
    // The same button serves one sale after another. Without this the earlier handlers would stay,
    // and one press would also start the earlier purchases. It removes handlers added elsewhere
    // too, so this button should get its handler from Sell alone.
    buy.clicked.Clear();
    buy.clicked.Add(this, [this, sale] { OnOffersPurchaseClick(sale); });
    popUp.SetActive(true);
}

void UiManager::OnOffersPurchaseClick(const Sale& sale) {
    // Only a press hands the grant over, so the same product bought in the store is never granted here too.
    Plugins().IapOrOffersClickedOrShowed(
        sale.productId, IsOffersPopUpOpen() ? StoreSighting::OfferClicked : StoreSighting::Clicked);
    // The goods are the player's even if the menu has gone by the time the store answers.
    Plugins().PurchaseInAppItem(sale.productId, [menu = Ref<UiManager>(this), grant = sale.grant] {
        // For a sale made in "coinPack" or "buyCash" this is what takes the pop-up down, before
        // the goods are handed over.
        if (menu) menu->CloseNotEnoughPanels();
        grant();
    });
}

// Only tidies the screen and grants nothing; the goods come from the grant that
// OnOffersPurchaseClick passes along.
void UiManager::PurchaseSucceeded(const std::string& productId) {
    if (IsOffersPopUpOpen()) OnCloseOffersPopUp();
    // Kit bags and single cards leave the tournament shop by paths of their own, OpenBoughtKitBag
    // and the callback given to SellCard, so only the starter pack is handled here.
    if (productId == ProductIds::IAP_NEW_STARTER_PACK && pages->tournamentShop->IsActiveSelf())
        LeaveTournamentShop();
    EnableWhatsapp();
    // The screen that sold it may not have had its turn yet.
    Invoke(&UiManager::RefreshHomeOffers, 0);
}

void UiManager::VisitCashStore() {
    OpenStorePanel(Section::Cash);
}

void UiManager::VisitCoinStore() {
    OpenStorePanel(Section::Coins);
}

void UiManager::VisitTicketStore() {
    OpenStorePanel(Section::Tickets);
}

void UiManager::VisitKitBagStore() {
    OpenStorePanel(Section::KitBags);
}

void UiManager::VisitCardStore() {
    OpenStorePanel(Section::Cards);
}

// The connection is tested for the two top-panel buttons only; the "visit" buttons of the shortage
// panels go straight to the store.
void UiManager::AddCoinsPressed() {
    if (!isInFtueFlow && IsInternetAvailable()) VisitCoinStore();
}

void UiManager::AddCashPressed() {
    if (!isInFtueFlow && IsInternetAvailable()) VisitCashStore();
}

void UiManager::OpenStorePanel(Section section) {
    // Covers all the Visit methods, since they end here. It comes before any change, so a refused
    // visit leaves open panels open and the visit uncounted.
    if (isInFtueFlow) return;
    CloseNotEnoughPanels();
    // These all stand in front of the store.
    for (const Ref<Node>& popUp : {Ref<Node>(popUps->storePlayerPopUpManager->node),
                                   node->Find("kitBagPopUp"), Ref<Node>(pages->tournamentShop),
                                   Ref<Node>(pages->settingsPanel), Ref<Node>(pages->playerProfilePanel)}) {
        popUp->SetActive(false);
    }
    Report(E_EVENT_NAME::IAP_StoreOpened);
    ++Deck().userStoreBehaviour.storeOpened;
    Deck().SaveData();
    pages->storePanel->SetActive(true);
    pages->storePanel->Show(section);
}

bool UiManager::isInStorePage() const {
    return pages->storePanel->IsActiveSelf();
}

void UiManager::StorePanelClosed() {
    // Reads and clears the flag in one step, so the offers pop-up returns once and not after each
    // later visit to the store.
    if (std::exchange(isFromOffers, false)) RaiseOffersPopUp();
    pages->storePanel->SetActive(false);
}

void UiManager::ShowSubscriptionPanel(const std::string& placementId) {
    if (!isInFtueFlow) node->Find<SingleSubscriptionHandler>("pass")->ShowSubscriptionPanel(placementId);
}

void UiManager::OnSubscriptionBuyClick() {
    // ShowSubscriptionPanel makes this test as well, but its return would not keep BuySubscription
    // below from running.
    if (isInFtueFlow) return;
    // The panel is what grants the pass, and it listens only while it shows.
    ShowSubscriptionPanel("");
    node->Find<SingleSubscriptionHandler>("pass")->BuySubscription();
}

}  // namespace game
