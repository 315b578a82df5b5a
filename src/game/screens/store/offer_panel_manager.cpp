#include "game/screens/store/offer_panel_manager.h"

#include "engine/ui/layout.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/store/store_context.h"

namespace game {

REGISTER_CONTROLLER(OfferPanelManager);

void OfferPanelManager::OnBind() {
    const auto close = [this] { SetActive(false); };
    OnClick("close", close);
    AnswerBackKey("ComboOffer", node, close);
}

void OfferPanelManager::ShowDeals() {
    if (!IsActive() || store::Deck().isStoreClosed) return;
    const std::vector<CardDeal> deals = CurrentCardDeals();
    for (size_t i = 0; i < offerPlayerCards.size(); ++i) {
        offerPlayerCards[i]->SetActive(i < deals.size());
        if (i < deals.size()) offerPlayerCards[i]->SetUp(deals[i]);
    }
}

void OfferPanelManager::OnUpdate() {
    dealTimeText->Set(DealCountdownText(RunDealClock()));
    mainCardPanel->SetActive(!store::Deck().isStoreClosed);
    noDealsObj->SetActive(store::Deck().isStoreClosed);
}

}  // namespace game
