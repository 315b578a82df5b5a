/*
 * Runs the store screen: one shelf of tiles, rebuilt from scratch for whichever section is chosen.
 * Tabs and wallet buttons lead to Show, which stores the section, sets the panels around the shelf
 * and calls BuildShelf; that clears the shelf and hands over to the section's own builder. Tiles
 * are clones of named templates. The cards section also has a clock, run on each update, and
 * shares its deals with the offer panel.
 */
#include "game/screens/store/store_panel_manager.h"

#include <ranges>

#include "engine/ui/layout.h"
#include "game/live/store/combo_offers.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/records/data/built_in_data.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/in_app_manager.h"
#include "game/screens/store/offer_panel_manager.h"
#include "game/screens/store/pack_tiles.h"
#include "game/screens/store/single_card_store_pack_manager.h"
#include "game/screens/store/single_combo_store_pack_manager.h"
#include "game/screens/store/single_kit_pack_store_manager.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;

/// An offer that would end before it could be bought does not count.
constexpr double LEAST_COMBO_SECONDS = 20;

// Shared by the back button and the back key, so both leave the store in the same way.
void CloseStore() {
    Click();
    UiManager::Find()->StorePanelClosed();
}

}  // namespace

REGISTER_CONTROLLER(StorePanelManager);

void StorePanelManager::OnBind() {
    OnClick("back", CloseStore);
    AnswerBackKey(BackLayer::Store, node, CloseStore);
    OnClick("wallet/coins", [this] { Show(Section::Coins); });
    OnClick("wallet/cash", [this] { Show(Section::Cash); });
    // The tab's number is cast straight to a Section, so the tabs must stand in the order of that
    // enum.
    tabs->selected.Add(this, [this](int tab) { Show(static_cast<Section>(tab)); });
    // Both listeners ignore the amount passed to them and redraw the whole wallet from the deck.
    Deck().UpdateCoins.Add(this, [this](int) { ShowWallet(); });
    Deck().UpdateGems.Add(this, [this](int) { ShowWallet(); });
    TournamentTicketSyncManager::Instance->ticketsChanged.Add(this, &StorePanelManager::UpdateTicketUI);
}

void StorePanelManager::Show(Section newSection) {
    Click();
    section = newSection;
    // The wallet buttons come here without touching the tabs, so the matching tab is switched on
    // from here.
    tabs->Toggles().at(static_cast<size_t>(section))->ShowOn(true);
    ticketCountPanel->SetActive(section == Section::Tickets);
    _kitBagDescription->SetActive(section == Section::KitBags);
    ShowWallet();
    UpdateTicketUI();
    BuildShelf();
    // Each section starts from the beginning of its shelf, not from where the last one was
    // scrolled to.
    myScrollRect->SetOffset(0);
}

// The offer panel is refreshed whether or not the store is open. The shelf is rebuilt just when
// its cards are on view, since Show builds it anew anyway.
void StorePanelManager::CardFilterSetUp() {
    UiManager::Find()->popUps->offerPanelManager->ShowDeals();
    if (IsActive() && section == Section::Cards) BuildShelf();
}

void StorePanelManager::OnUpdate() {
    if (section != Section::Cards) return;
    cardsDealTimeText->Set(DealCountdownText(RunDealClock()));
    // An active timer means that deals are still on the shelf. Once the store closes, the rebuild
    // leaves the shelf bare and hides the timer, so this happens once and not on every update.
    if (Deck().isStoreClosed && cardsDealTimer->IsActiveSelf()) BuildShelf();
}

void StorePanelManager::ShowWallet() {
    node->Find<Text>("wallet/coins/amount")->Set(Deck().Coins);
    node->Find<Text>("wallet/cash/amount")->Set(Deck().Cash);
}

void StorePanelManager::UpdateTicketUI() {
    const TournamentTicketData& tickets = Deck().ticketData;
    ticketCountPanel->Find<Text>("bronze/amount")->Set(tickets.bronzeTickets);
    ticketCountPanel->Find<Text>("silver/amount")->Set(tickets.silverTickets);
    ticketCountPanel->Find<Text>("gold/amount")->Set(tickets.goldTickets);
}

// Tile may be a base class: cash and ticket tiles are asked for as PackTile, which is enough to
// set them up. Coin tiles are asked for by their own class, because they need two more fields.
template <class Tile>
Ref<Tile> StorePanelManager::AddTile(const char* templateName) {
    return Clone(templates->Find(templateName), contentPanel)->Require<Tile>();
}

void StorePanelManager::BuildShelf() {
    contentPanel->DestroyChildren();
    switch (section) {
        case Section::Cards: BuildCards(); break;
        case Section::KitBags: BuildKitBags(); break;
        case Section::Cash: BuildCash(); break;
        case Section::Coins: BuildCoins(); break;
        case Section::Tickets: BuildTickets(); break;
        case Section::Combos: BuildCombos(); break;
    }
    // Counted after the builder has run, so a section with nothing to sell is noticed whatever the
    // reason. Bare cards swap the timer for the no-deals notice, and bare combos bring up their
    // description.
    const bool isBare = contentPanel->ChildCount() == 0;
    cardsDealTimer->SetActive(section == Section::Cards && !isBare);
    noDealsAvailableObj->SetActive(section == Section::Cards && isBare);
    _comboPackDescription->SetActive(section == Section::Combos && isBare);
}

// Each tile hands its card to the home page's offer panel, which shows them in the same order.
void StorePanelManager::BuildCards() {
    if (Deck().isStoreClosed) return;
    OfferPanelManager& offers = *UiManager::Find()->popUps->offerPanelManager;
    // Starts the offer panel's cards from the first again; without it a rebuild would carry on
    // from where the last one stopped.
    offers.ResetMyIndex();
    for (const CardDeal& deal : CurrentCardDeals()) {
        AddTile<SingleCardStorePackManager>("deal")->SetUp(deal);
        offers.GetNextPlayerOfferCard(deal.kind, OfferValue(deal))->SetUpCard(deal);
    }
}

void StorePanelManager::BuildKitBags() {
    for (const KitPackData& pack : BuiltIn::StorePacks().kitPacks) {
        // The lookup is dereferenced unchecked, so each built-in kit pack must have its id in
        // KITS_ON_SALE.
        AddTile<SingleKitPackStoreManager>("kit")->SetUp(*KitOnSaleWithId(pack.kitId));
    }
}

void StorePanelManager::BuildCash() {
    const auto& packs = BuiltIn::StorePacks().cashPacks;
    const auto& remote = Config().cashStorePack;
    for (int i = 0; i < std::ssize(packs); ++i) {
        const CashPackData& pack = packs[i];
        // Remote settings override the built-in ones index by index: with two remote entries and
        // five packs, packs 0 and 1 take the remote extra and packs 2 to 4 keep their own.
        const int extra = i < std::ssize(remote) ? remote[i].extraPercentage : pack.percentageExtra;
        AddTile<PackTile>("cashPack")
            ->SetUp(
                {pack.mainImg, pack.title, std::to_string(CashInPack(i)), PriceOf(ProductIds::IAP_CASH.at(i)),
                 extra, pack.isBestValuePack, pack.isMostPopularPack},
                i);
    }
}

void StorePanelManager::BuildCoins() {
    const auto& packs = BuiltIn::StorePacks().coinPacks;
    const auto& remote = Config().coinsStorePack;
    for (int i = 0; i < std::ssize(packs); ++i) {
        const CoinPackData& pack = packs[i];
        // Here the remote entry replaces all the terms together, so coins, cost and extra never
        // come from different sources.
        const CoinsStoreData terms =
            i < std::ssize(remote)
                ? remote[i]
                : CoinsStoreData{pack.coinAmount, pack.cashReqAmount, pack.percentageExtra};
        const auto tile = AddTile<SingleCoinPackStoreManager>("coinPack");
        tile->SetUp(
            {pack.mainImg, pack.title, std::to_string(terms.coinCount), std::to_string(terms.cashNeeded),
             terms.extraPercentage, pack.isBestValuePack, pack.isMostPopularPack},
            i);
        // The tile gets the terms as numbers too, the same ones that its labels show as text.
        tile->cashAmtReqd = terms.cashNeeded;
        tile->coinsAmtCredited = terms.coinCount;
    }
}

void StorePanelManager::BuildTickets() {
    const auto& packs = BuiltIn::StorePacks().ticketPacks;
    for (int i = 0; i < std::ssize(packs); ++i) {
        // Skipped packs still use up their index, so the others keep the one that TicketProduct
        // expects. Were there four packs to a colour, 0, 4 and 8 would be left out and the first
        // tile would have index 1.
        const bool isSmallestOfItsColour = i % TICKET_PACKS_PER_COLOUR == 0;
        if (isSmallestOfItsColour) continue;
        const TicketPackData& pack = packs[i];
        AddTile<PackTile>("ticketPack")
            ->SetUp({pack.mainImg, pack.title, fmt::format("{} TICKETS", pack.ticketAmount),
                     PriceOf(TicketProduct(i))},
                    i);
    }
}

void StorePanelManager::BuildCombos() {
    // Returning here leaves the shelf bare, which makes BuildShelf show the combo description.
    if (LiveCombos(LEAST_COMBO_SECONDS).empty()) return;
    // Reversed, so live combos 0, 2 and 3 stand on the shelf as 3, 2, 0.
    for (const int index : LiveCombos() | std::views::reverse)
        AddTile<SingleComboStorePackManager>("combo")->Show(index);
}

}  // namespace game
