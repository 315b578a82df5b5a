// The home page's offers and dailies: their buttons and banners, and the pop-up that pushes one at the
// player.
#include "base/random.h"
#include "base/strings.h"
#include "engine/ui/layout.h"
#include "game/live/store/card_deals.h"
#include "game/live/store/combo_offers.h"
#include "game/live/store/home_offer_choice.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/game_data.h"
#include "game/screens/backend/leader_booard_ui_manager.h"
#include "game/screens/economy/single_player_card_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"
#include "game/screens/store/combo_offers_manager.h"
#include "game/screens/store/daily_objectives_manager.h"
#include "game/screens/store/daily_rewards_handler.h"
#include "game/screens/store/daily_watch_video_reward_handler.h"
#include "game/screens/store/iap_message_ui_manager.h"
#include "game/screens/store/offer_panel_manager.h"
#include "game/screens/store/single_combo_store_pack_manager.h"
#include "game/screens/store/single_kit_pack_store_manager.h"
#include "game/screens/store/single_subscription_handler.h"
#include "game/screens/store/starter_pack_handler.h"
#include "game/screens/store/store_context.h"
#include "game/screens/store/store_panel_manager.h"

namespace game {
namespace {

using namespace store;

// Weighed against RandomInt(0, 100) in RunDailyOffers, and only when CheckForDailyReward has
// returned false.
constexpr int WELCOME_BACK_PERCENT = 71;
// Compared with TotalMatches, not with the SessionMatches that RunDailyOffers reads.
constexpr int MATCHES_BEFORE_OFFERS = 2;
constexpr double LEAST_COMBO_SECONDS = 10;
constexpr TimeSpan LEAST_DEAL_TIME = TimeSpan::FromSeconds(60);
constexpr TimeSpan DEAL_REMINDER_DELAY = TimeSpan::FromHours(12);
// The reminder comes after 12 hours, so 12.1 leaves the deal more than 0.1 hour, or 6 minutes, to
// run when it arrives.
constexpr TimeSpan LEAST_DEAL_TIME_TO_REMIND = TimeSpan::FromHours(12.1);
/// The pop-up has products for this many of the card deals, and the banner for this many of the combos.
constexpr size_t CARD_DEALS_ON_OFFER = 2;
constexpr size_t COMBOS_ON_BANNER = 3;
constexpr float CARD_COVER_TIME = 1;

// The values index the children of the "panels" node in ShowOffersInHomePage, so they must keep
// the order that those children have in the layout.
enum OfferPanel { COMBO_PANEL, KIT_PANEL, CARD_PANEL };

// Gives a view into the list, not a copy, so the list must outlive it and must not grow meanwhile.
// A short list is no error: asking for 2 of 1 gives 1, and an empty list gives an empty span.
template <class T>
std::span<const T> AtMost(size_t count, const std::vector<T>& list) {
    return std::span(list).first(std::min(count, list.size()));
}

std::span<const SingleStoreCardData> CardDeals() {
    return AtMost(CARD_DEALS_ON_OFFER, Config().allCards);
}

// The position also picks the product, through CardDealProduct. An id that is not among the deals
// gives their count, 2 when there are two deals, so a caller that can't vouch for the id has to
// compare before it indexes.
int PositionOfDeal(const std::string& cardId) {
    const auto deals = CardDeals();
    return static_cast<int>(std::ranges::find(deals, cardId, &SingleStoreCardData::id) - deals.begin());
}

// Gathers what could be offered at this moment. The starter pack is not looked up here;
// CheckForSpecialOfferPopUp adds it later.
OfferSituation CurrentSituation() {
    OfferSituation situation{.matchesPlayed = Deck().TotalMatches,
                             .hasChosenBefore = GameData::isAdShownInHomePage};
    // Only the first entry becomes a candidate, so the order in which LiveCombos lists them
    // decides which combo is offered.
    if (const std::vector<int> combos = LiveCombos(LEAST_COMBO_SECONDS); !combos.empty())
        situation.combo = ComboOfferName(combos.front());
    // With 60 seconds or less to go, no card is a candidate. Before that, a deal counts only if
    // the catalogue knows its card and the player does not have it yet.
    if (TimeUntil(Config().expiryTime) > LEAST_DEAL_TIME) {
        for (const SingleStoreCardData& deal : CardDeals()) {
            if (CatalogueCard(deal.id) && !Deck().IsPlayerInMyPlayers(deal.id))
                situation.cardIds.push_back(deal.id);
        }
    }
    for (const KitPackData& pack : BuiltIn::StorePacks().kitPacks) {
        if (Deck().IsSpecialOfferAvailableOnKitBag(pack.kitId)) situation.kitIds.push_back(pack.kitId);
    }
    return situation;
}

// The id must come from the cardIds of CurrentSituation. That is what guarantees a catalogue card
// to dereference and a position that lies within the deals; neither is tested again here.
void RemindOfCardDeal(const std::string& cardId) {
    const int position = PositionOfDeal(cardId);
    // isVideoUnlock is text. Only "false", in any mix of upper and lower case, lets the reminder
    // through; anything else, an empty text included, stops it.
    if (TimeUntil(Config().expiryTime) <= LEAST_DEAL_TIME_TO_REMIND ||
        ToLower(CardDeals()[position].isVideoUnlock) != "false")
        return;
    Plugins().ScheduleNotification("Card deals for you..!!",
                                   fmt::format("Get {} card for just {}", CatalogueCard(cardId)->jerseyname,
                                               PriceOf(CardDealProduct(position))),
                                   DEAL_REMINDER_DELAY.TotalSeconds(),
                                   NotificationIds::CARD_DEALS_NOTIFICATION_ID);
}

}  // namespace

void UiManager::BindOffers() {
    // The first-run test sits inside the click handler, so it is made at each press and the
    // buttons come to life when that flow ends, without being bound again. The handler holds its
    // own copy of the action, since this helper is gone by the time of a press.
    const auto unlessFirstRun = [this](std::string_view button, std::function<void()> action) {
        OnClick(button, [this, action] {
            if (!isInFtueFlow) action();
        });
    };
    unlessFirstRun("home/dailyReward", [this] { popUps->dailyRewardsHandler->OpenFromMenu(); });
    unlessFirstRun("home/objectives", [this] { pages->dailyObjectivesManager->CheckDailyObjectives(true); });
    unlessFirstRun("home/inbox", [this] { pages->iapMessageUiManager->ShowMessagePopup(true); });
    unlessFirstRun("home/deals", [this] { popUps->offerPanelManager->SetActive(true); });
    unlessFirstRun("home/bestOffer", [this] { OnMenuIapClick(); });
    unlessFirstRun("home/comboOffer", [this] { OnComboScrollAdClick(); });
    unlessFirstRun("home/comboOffer/buy", [this] { OnComboScrollAdClick(); });
    unlessFirstRun("home/kitBagOffer", [this] { VisitKitBagStore(); });
    for (const KitOnSale& kit : KITS_ON_SALE) {
        // The lambda refers to the table's own entry, so KITS_ON_SALE has to outlive these
        // buttons.
        unlessFirstRun(fmt::format("home/kitBagOffer/{}", kit.kitId),
                       [this, &kit] { ShowOffersInHomePage(kit.kitId); });
    }
    LeaderBooardUiManager& league = *node->GetInChildren<LeaderBooardUiManager>();
    // Inserted at the end, so whatever the list already holds stays in force.
    league.newsWaitsFor.insert(league.newsWaitsFor.end(), {node->Find("dailyRewards/calendar"),
                                                           popUps->dailyWatchVideoRewardHandler->node,
                                                           pages->dailyObjectivesManager->node});
    // The offer check starts from this event. It does not wait for open pop-ups itself: if it
    // finds one, it gives up until the event comes again.
    league.finished.Add(this, &UiManager::CheckForSpecialOfferPopUp);

    OnClick("offers/close", &UiManager::OnCloseOffersPopUp);
    AnswerBackKey("Offers", popUps->obj_OffersPanel->node, [this] { OnCloseOffersPopUp(); });
}

void UiManager::RunDailyOffers() {
    // The draw is made only if the first call returned false, so one run asks for at most one of
    // the two rewards.
    if (!popUps->dailyRewardsHandler->CheckForDailyReward() && RandomInt(0, 100) < WELCOME_BACK_PERCENT) {
        popUps->dailyWatchVideoRewardHandler->CheckForDailyWatchVideoReward();
    }
    addComboOffersToUsersData();
    // With 1 match in the session the objectives are checked whatever their state, with 2 or more
    // only if one can be claimed, and with 0 not at all.
    const int matches = Deck().SessionMatches;
    if (matches == 1 || (matches > 1 && DailyObjectivesManager::HasClaimableObjective()))
        pages->dailyObjectivesManager->CheckDailyObjectives(false);
    DailyObjectivesManager::ScheduleObjectiveNotifications();
}

bool UiManager::IsDailyPopUpOpen() const {
    return popUps->dailyRewardsHandler->isDailyRewardActive() ||
           popUps->dailyWatchVideoRewardHandler->IsActiveSelf() ||
           pages->dailyObjectivesManager->IsActiveSelf();
}

// PurchaseSucceeded schedules this after a purchase, so it must bear repetition: its steps set
// labels and states anew and add no handlers.
void UiManager::RefreshHomeOffers() {
    SetScrollAdsData();
    setNewUICost();
    homePanels->Find("noAds")->SetActive(!Deck().IsAdFree());
    if (SingleSubscriptionHandler::IsOwned()) {
        const Ref<Button> join = homePanels->Find<Button>("vipPass/buy");
        join->SetLabel("Owned");
        join->interactable = false;
    }
}

void UiManager::SetScrollAdsData() {
    // With no combos configured the banner keeps the texts it had, and only the kit prices below
    // are refreshed.
    if (const auto combos = AtMost(COMBOS_ON_BANNER, Config().newComboOffer); !combos.empty()) {
        const int index = ComboForCoins(Deck().Coins, combos);
        Node& banner = *homePanels->Find("comboOffer");
        banner.Find<Text>("cashCount/amount")->Set(fmt::format("{} CASH", combos[index].cashValue));
        banner.Find<Text>("coinCount/amount")->Set(fmt::format("{} COINS", combos[index].coinValue));
        banner.Find<Button>("buy")->SetLabel(PriceOf(ComboProduct(index)));
    }
    // The kit ids double as button names, here and in BindOffers, so the layout needs a button for
    // each kit on sale.
    for (const KitOnSale& kit : KITS_ON_SALE)
        homePanels->Find("kitBagOffer")->Find<Button>(kit.kitId)->SetLabel(kit.Price());
}

// Makes the same choice as OnMenuIapClick: the first combo while it is live, otherwise the cash
// pack that ShowBuyCashIapOnMenuButtonClick sells. If only one of them changes, the price on the
// button no longer belongs to what a press opens.
void UiManager::setNewUICost() {
    const char* productId = IsComboLive(0) ? ComboProduct(0) : ProductIds::IAP_CASH[0];
    homePanels->Find<Text>("bestOffer/label")->Set(PriceOf(productId));
}

void UiManager::OnMenuIapClick() {
    if (!IsInternetAvailable()) return;
    IsComboLive(0) ? ShowOffersInHomePage(ComboOfferName(0)) : ShowBuyCashIapOnMenuButtonClick();
}

void UiManager::OnComboScrollAdClick() {
    const int index = ComboForCoins(Deck().Coins, Config().newComboOffer);
    // The banner outlasts its offer, and then leads to whatever else there is.
    IsComboLive(index) ? ShowOffersInHomePage(ComboOfferName(index))
                       : OpenStorePanel(LiveCombos().empty() ? StoreSection::Cash : StoreSection::Combos);
}

void UiManager::OfferCoinsForRoom(int roomIndex) {
    // Indexed by room, each value being the highest combo index to offer there: rooms 3 and 4 stop
    // at 2. A room past the end gets 0. Only the upper end is tested below, so roomIndex must not
    // be negative.
    constexpr std::array LARGEST_COMBO_BY_ROOM{0, 0, 1, 2, 2, 3};
    if (!ComboOffersManager::IsComboOfferAvailable()) return OpenNotEnoughCoins();
    const std::vector<int> live = LiveCombos(LEAST_COMBO_SECONDS);
    const int largest = roomIndex < std::ssize(LARGEST_COMBO_BY_ROOM) ? LARGEST_COMBO_BY_ROOM[roomIndex] : 0;
    // Needs the live indexes in ascending order. It finds the first one above the limit, so the
    // entry before it is the largest allowed. In room 2 the limit is 1: with {0, 2, 3} live,
    // tooLarge points at 2 and combo 0 is offered; with {2, 3} it points at the start, nothing
    // precedes it, and the plain panel opens.
    const auto tooLarge = std::ranges::upper_bound(live, largest);
    tooLarge == live.begin() ? OpenNotEnoughCoins() : ShowOffersInHomePage(ComboOfferName(tooLarge[-1]));
}

void UiManager::CheckForSpecialOfferPopUp() {
    const bool isBusy = IsDailyPopUpOpen() || popUps->uiMessagePopUp->IsActiveSelf() ||
                        pages->tournamentsPanel->IsActiveSelf() || node->Find("invite")->IsActiveSelf();
    if (isBusy || Deck().TotalMatches < MATCHES_BEFORE_OFFERS) return;

    OfferSituation situation = CurrentSituation();
    // The reminder depends on the card deals alone and is considered even if another offer, or
    // none, is then shown.
    if (!situation.cardIds.empty()) RemindOfCardDeal(situation.cardIds.front());
    // Asked before the starter pack is looked up, so combos, cards and kits decide whether to go
    // on, and the starter pack merely joins the choice.
    if (!situation.HasCandidate()) return;
    situation.hasStarterPack = StarterPackHandler::CheckIsStarterPackAvailable();
    if (const auto offer = ChooseHomeOffer(situation)) ShowOffersInHomePage(*offer);
    // Set even if ChooseHomeOffer picked nothing. The next CurrentSituation passes it on as
    // hasChosenBefore.
    GameData::isAdShownInHomePage = true;
}

// The text picks the panel by tests in a fixed order: the starter pack's name, the prefix "Combo",
// a kit on sale, and whatever remains is taken for a card id. A kit or card id must therefore not
// begin with "Combo". The early returns leave this pop-up as it was and report no sighting here.
void UiManager::ShowOffersInHomePage(const std::string& offer) {
    if (offer == STARTER_PACK_OFFER) return popUps->starterPackHandler->ShowPack(false);
    const std::vector<Ref<Node>> panels = popUps->obj_OffersPanel->node->Find("panels")->Children();
    std::string reportedId;

    if (offer.starts_with("Combo")) {
        // Names count from 1 and indexes from 0, so a name ending in "_3" gives 2. An ending that
        // is not a number gives -1, which is why IsComboLive sees the index before anything else
        // uses it.
        const int index = ParseInt(Split(offer, "_").back()).value_or(0) - 1;
        if (!IsComboLive(index)) return;
        ShowOnly(panels, COMBO_PANEL);
        panels[COMBO_PANEL]->Require<SingleComboStorePackManager>()->Show(index);
        reportedId = ComboProduct(index);
    } else if (const KitOnSale* kit = KitOnSaleWithId(offer)) {
        ShowOnly(panels, KIT_PANEL);
        panels[KIT_PANEL]->Find<Text>("kitName")->Set(kit->offerTitle);
        panels[KIT_PANEL]->Find<SingleKitPackStoreManager>("kit")->SetUp(*kit);
        // A kit that does not cost money is reported by its kit id instead of a product id.
        reportedId = kit->CostsMoney() ? kit->productId : kit->kitId;
    } else {
        const int position = PositionOfDeal(offer);
        // The order of the tests matters: an id that is not among the deals has their count as its
        // position, and the first test keeps that from being used as an index.
        if (position == std::ssize(CardDeals()) || IsVideoUnlock(CardDeals()[position])) return;
        ShowOnly(panels, CARD_PANEL);
        SellCard(*panels[CARD_PANEL], CatalogueCard(offer), position,
                 [this] { popUps->offerPanelManager->ShowDeals(); });
        reportedId = CardDealProduct(position);
    }
    RaiseOffersPopUp();
    Plugins().IapOrOffersClickedOrShowed(reportedId, StoreSighting::OfferShown);
}

// Serves both the offers pop-up and the tournament card shop, so each needs the children named
// here and the "buy" button that Sell looks for. The card is dereferenced at once and must not be
// null; the slot picks the product, and with it the prices and the event.
void UiManager::SellCard(Node& popUp, PlayerCard* card, int slot, std::function<void()> afterwards) {
    const std::string productId = CardDealProduct(slot);
    popUp.Find<SinglePlayerCardUiManager>("card")->SetUpStoreCardNew(card);
    popUp.Find<Text>("playerName")->Set(card->name);
    popUp.Find<Text>("grade/label")->Set(ToUpper(game::NameOf(card->card_grade)));
    Restyle(popUp.Find("grade"), ToLower(game::NameOf(card->card_grade)));
    popUp.Find<Text>("oldPrice/label")->Set(PriceOf(OldPriceId(productId)));

    // Runs when the purchase completes, which may be long after the pop-up was filled, so it holds
    // copies of the product id and slot. Of the card it copies only the pointer.
    const auto grant = [=, this] {
        Deck().AddPlayerCardToDeck(card, 1);
        // Saved before the event and the one-second cover, so keeping the card does not depend on
        // those later steps.
        Deck().SaveData();
        Plugins().SendEventData(NthEvent(E_EVENT_NAME::IAP_Offer_Card1, slot),
                                {productId, "Player_Name " + card->name, CountryAttribute()});
        Invoke("lift the cover", CARD_COVER_TIME, [=] {
            Plugins().TransactionLoader(false);
            afterwards();
        });
    };
    Sell(popUp, {productId, grant});
}

// Leaves the panels inside alone, so StorePanelClosed can bring the pop-up back with the offer it
// last held.
void UiManager::RaiseOffersPopUp() {
    popUps->obj_OffersPanel->SetActive(true);
    popUps->obj_OffersPanel->SetOpen(true);
    MenuAudioManager::Instance->PlayOffersPopUpSound();
}

// Both tests count: while it closes, the pop-up is still active but no longer open, and is taken
// as closed.
bool UiManager::IsOffersPopUpOpen() const {
    return popUps->obj_OffersPanel->IsActiveSelf() && popUps->obj_OffersPanel->IsOpen();
}

void UiManager::OnCloseOffersPopUp() {
    // It stays active while it closes, so a combo on show still hears of its purchase.
    popUps->obj_OffersPanel->CloseAndHide();
    pages->iapMessageUiManager->OpenMessageOnMainScreen();
}

}  // namespace game
