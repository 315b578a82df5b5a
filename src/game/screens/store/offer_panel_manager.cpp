/*
 * Fills the home page's deal cards in turn and keeps their countdown running. `myIndex` is a
 * cursor shared by the method that shows the next card and the one that hides it, so a build
 * resets it and then makes one call per card, filled cards first. Each update runs the deal clock
 * and switches between the deals and the notice for a closed store.
 */
#include "game/screens/store/offer_panel_manager.h"

#include "engine/ui/layout.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

constexpr size_t CASH_CARD = 2;

}  // namespace

REGISTER_CONTROLLER(OfferPanelManager);

// Cash and video deals show a bare number; a real-money deal leaves the switch and takes the
// store's price for its position.
std::string OfferValue(const CardDeal& deal) {
    switch (deal.kind) {
        case CardDeal::Kind::Cash: return std::to_string(deal.copies.cash);
        case CardDeal::Kind::WatchVideo: return std::to_string(deal.videosToUnlock);
        case CardDeal::Kind::RealMoney: break;
    }
    return store::PriceOf(CardDealProduct(deal.position));
}

void OfferPanelManager::OnBind() {
    const auto close = [this] { SetActive(false); };
    OnClick("close", close);
    AnswerBackKey(BackLayer::ComboOffer, node, close);
}

size_t OfferPanelManager::TakeMyIndex() {
    const size_t taken = myIndex;
    // Wraps after the last card: three cards give 0, 1, 2 and then 0 again. There must be at least
    // one card, since a remainder by zero is undefined.
    myIndex = (myIndex + 1) % offerPlayerCards.size();
    return taken;
}

Ref<SingleCardStorePackManager> OfferPanelManager::GetNextPlayerOfferCard(OfferCardType type,
                                                                          std::string value) {
    using enum OfferCardType;
    mainCardPanel->SetActive(true);
    const size_t index = TakeMyIndex();
    // Replaced before either label is set, so a text of 0 or 1 reads BUY on whichever button
    // shows.
    if (value == "0" || value == "1") value = "BUY";
    Node& view = *offerPlayerCards[index]->node;
    Button& buy = *view.Find<Button>("buy");
    Button& cash = *view.Find<Button>("cash");
    // The card at this position ignores `type` and shows only its cash button.
    const bool isCashCard = index == CASH_CARD;
    buy.SetActive(!isCashCard && type == RealMoney);
    cash.SetActive(isCashCard || type == Cash);
    view.Find("video")->SetActive(!isCashCard && type == WatchVideo);
    if (!isCashCard) buy.SetLabel(value);
    cash.SetLabel(value);
    view.SetActive(true);
    return offerPlayerCards[index];
}

void OfferPanelManager::SwitchOffNextPlayerOfferCard() {
    offerPlayerCards[TakeMyIndex()]->SetActive(false);
}

void OfferPanelManager::NewDealsNotReady() {
    mainCardPanel->SetActive(false);
    dealTimeText->node->Parent()->SetActive(false);
    noDealsObj->SetActive(true);
}

void OfferPanelManager::ShowDeals() {
    if (!IsActive() || store::Deck().isStoreClosed) return;
    ResetMyIndex();
    const std::vector<CardDeal> deals = CurrentCardDeals();
    for (const CardDeal& deal : deals) GetNextPlayerOfferCard(deal.kind, OfferValue(deal))->SetUpCard(deal);
    // Hides the cards left over: two deals on three cards make one call, which takes index 2.
    for (size_t unfilled = deals.size(); unfilled < offerPlayerCards.size(); ++unfilled)
        SwitchOffNextPlayerOfferCard();
}

void OfferPanelManager::OnUpdate() {
    // The clock runs before the closed test and also while the store is closed.
    const TimeSpan left = RunDealClock();
    if (store::Deck().isStoreClosed) return NewDealsNotReady();
    dealTimeText->Set(DealCountdownText(left));
    dealTimeText->node->Parent()->SetActive(true);
    mainCardPanel->SetActive(true);
    noDealsObj->SetActive(false);
}

}  // namespace game
