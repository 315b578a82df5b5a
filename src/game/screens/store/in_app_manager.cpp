/*
 * Turns a press on a store pack into a purchase and, once it is paid, into the goods. Each public
 * method checks the connection and passes Buy a callback, and the grant waits until that callback
 * runs. The callbacks carry their product, card or pack by value, since they can outlast the
 * method that made them. A card takes a longer path than the rest: it is saved at once, and the
 * page is refreshed after a short delay.
 */
#include "game/screens/store/in_app_manager.h"

#include "engine/ui/layout.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/player/store/purchaser.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/game_data.h"
#include "game/records/data/store_packs.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/offer_panel_manager.h"
#include "game/screens/store/store_context.h"
#include "game/screens/store/store_panel_manager.h"

namespace game {
namespace {

using namespace store;

constexpr float CARD_COVER_TIME = 1;

struct TicketShelf {
    std::array<const char*, 4> products;
    E_EVENT_NAME clicked;
};

constexpr TicketShelf TICKET_SHELVES[] = {
    {ProductIds::IAP_TICKET_BRONZE, E_EVENT_NAME::Tickets_Bronze_Clicked},
    {ProductIds::IAP_TICKET_SILVER, E_EVENT_NAME::Tickets_Silver_Clicked},
    {ProductIds::IAP_TICKET_GOLD, E_EVENT_NAME::Tickets_Gold_Clicked}};

// Packs are numbered straight through the colours, four to each. Index 6 gives shelf 6 / 4 = 1,
// silver, and TicketProduct then takes product 6 % 4 = 2, the third. The index must be from 0 to
// 11, as nothing here checks it.
const TicketShelf& ShelfOf(int index) {
    return TICKET_SHELVES[index / TICKET_PACKS_PER_COLOUR];
}

// More than a query: it also runs Click, so it belongs once at the start of a press.
bool MayBuy() {
    Click();
    return UiManager::Find()->IsInternetAvailable();
}

// What is given up goes in as a negative number and what is gained as a positive one, so the
// product counts as -1.
void ReportConversion(const std::string& productId, const std::string& goods, int amount) {
    OfferAgentManager::Instance->ConversionData({{productId, -1}, {goods, amount}}, "shop");
}

}  // namespace

REGISTER_CONTROLLER(InAppManager);

const char* TicketProduct(int index) {
    return ShelfOf(index).products[index % TICKET_PACKS_PER_COLOUR];
}

void InAppManager::OnBind() {
    Instance = this;
}

void InAppManager::BuyCashPack(int index) {
    if (!MayBuy()) return;
    const std::string productId = ProductIds::IAP_CASH.at(index);
    const bool isInStore = UiManager::Find()->isInStorePage();
    Plugins().IapOrOffersClickedOrShowed(productId,
                                         isInStore ? StoreSighting::Clicked : StoreSighting::OfferClicked);
    Buy(productId, [=] {
        Deck().AddCash(CashInPack(index));
        ReportConversion(productId, "cash", CashInPack(index));
    });
}

void InAppManager::BuyTicketPack(int index) {
    if (!MayBuy()) return;
    const TicketPackData& pack = BuiltIn::StorePacks().ticketPacks.at(index);
    Plugins().SendEventData(ShelfOf(index).clicked);
    // `pack` is a reference, but the capture copies the pack itself, so the grant uses the
    // contents as they were at the press.
    Buy(TicketProduct(index), [pack] {
        // At most one of the three amounts is above zero: a silver pack of 5 becomes 0, 5, 0.
        const auto amount = [&](TicketType type) { return pack.ticketType == type ? pack.ticketAmount : 0; };
        TournamentTicketSyncManager::Instance->GrantTickets(
            amount(TicketType::Bronze), amount(TicketType::Silver), amount(TicketType::Gold));
    });
}

void InAppManager::BuyCard(int index) {
    if (!MayBuy()) return;
    const std::string productId = ProductIds::IAP_CARD.at(index);
    const bool isOnHomeDeals = UiManager::Find()->popUps->offerPanelManager->IsActive();
    Plugins().IapOrOffersClickedOrShowed(
        productId, isOnHomeDeals ? StoreSighting::OfferClicked : StoreSighting::Clicked);
    // The card's id is looked up at the press, so a later change to the order of allCards cannot
    // alter which card is granted.
    Buy(productId, [self = Ref<InAppManager>(this), productId, cardId = Config().allCards.at(index).id] {
        if (self) self->GrantCard(productId, cardId);
    });
}

void InAppManager::GrantCard(const std::string& productId, const std::string& cardId) {
    GameData::isCardPurchaseHappenedBeforeMatch = true;
    Deck().AddPlayerCardToDeck(CatalogueCard(cardId), 1);
    // Saved before the delay below, so the paid card does not wait on the cover to be written.
    Deck().SaveData();
    ReportConversion(productId, "PlayerCard_" + cardId, 1);
    // The card list is rebuilt first and the loader lifted after it, so the page is already up to
    // date when it is uncovered.
    Invoke("lift the cover", CARD_COVER_TIME, [] {
        UiManager::Find()->pages->storePanel->CardFilterSetUp();
        Plugins().TransactionLoader(false);
    });
}

void InAppManager::BuyKitBag(const std::string& kitId, const std::string& productId) {
    if (!MayBuy()) return;
    Buy(productId, [=] {
        UiManager::Find()->OpenBoughtKitBag(kitId);
        ReportConversion(productId, "kitbag_" + kitId, 1);
    });
}

void InAppManager::Buy(const std::string& productId, std::function<void()> grantWhenPaid) {
    Plugins().PurchaseInAppItem(productId, std::move(grantWhenPaid));
}

}  // namespace game
