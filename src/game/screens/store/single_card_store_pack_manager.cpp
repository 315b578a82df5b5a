/*
 * Turns a card deal into a store tile, and a press on the tile into a call on the shared card
 * pop-up. SetUp has SetUpCard store the deal and fill in the card, title and progress, then picks
 * the button for the deal's kind. MainCardPressed works from that stored deal alone, so a tile
 * must be set up before it is pressed.
 */
#include "game/screens/store/single_card_store_pack_manager.h"

#include "engine/ui/layout.h"
#include "game/screens/economy/player_upgrade_pop_up_manager.h"
#include "game/screens/economy/single_player_card_ui_manager.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;
using Kind = CardDeal::Kind;

// Records the user's location as the store's card pop-up before handing the pop-up over, so its
// callers need not do it themselves.
PlayerUpgradePopUpManager& CardPopUp() {
    UiManager& ui = *UiManager::Find();
    ui.currentUserLocation = UILoc::storePlayerPopUp;
    return *ui.popUps->storePlayerPopUpManager;
}

}  // namespace

REGISTER_CONTROLLER(SingleCardStorePackManager);

SingleCardStorePackManager::SingleCardStorePackManager() = default;

// All four buttons share one handler, because the stored deal's kind decides what opens, not the
// button.
void SingleCardStorePackManager::OnBind() {
    for (const char* button : {"open", "buy", "cash", "video"})
        OnClick(button, &SingleCardStorePackManager::MainCardPressed);
}

void SingleCardStorePackManager::SetUp(const CardDeal& newDeal) {
    // Goes first: the lines below read the member deal, which this call assigns.
    SetUpCard(newDeal);
    const bool isMaxedOut = deal.kind == Kind::Cash && deal.copies.count == 0;
    realMoneyButton->SetActive(deal.kind == Kind::RealMoney);
    cashButton->SetActive(deal.kind == Kind::Cash && !isMaxedOut);
    watchVideoButton->SetActive(deal.kind == Kind::WatchVideo);
    // A video deal also takes the second branch; its label lands on the money button, which was
    // hidden above.
    deal.kind == Kind::Cash ? cashButton->SetLabel(std::to_string(deal.copies.cash))
                            : realMoneyButton->SetLabel(PriceOf(CardDealProduct(deal.position)));
}

void SingleCardStorePackManager::SetUpCard(const CardDeal& newDeal) {
    deal = newDeal;
    const bool isMaxedOut = deal.kind == Kind::Cash && deal.copies.count == 0;
    tile->SetActive(!isMaxedOut);
    oldPrice->SetActive(deal.kind == Kind::RealMoney);
    watchVideoProgressBar->SetActive(deal.kind == Kind::WatchVideo);

    // A cash deal is for a card already owned, and zero copies means it is maxed out. The return
    // leaves the old price and the progress bar unfilled, as both are hidden for this kind.
    if (deal.kind == Kind::Cash) {
        myPlayerCard->SetUpStoreCardOld(deal.owned);
        titleText->Set(isMaxedOut ? "PLAYER MAXED OUT" : fmt::format("ADD x{} CARDS", deal.copies.count));
        return;
    }
    myPlayerCard->SetUpStoreCardNew(deal.card);
    titleText->Set("NEW CARD x 1");
    realMoneyOLDAmountText->Set(PriceOf(CardDealOldPriceProduct(deal.position)));
    // The upper end is at least 1, so a deal that asks for 0 videos still gives the slider a range
    // of 0 to 1.
    watchVideoProgressBar->SetRange(0, static_cast<float>(std::max(deal.videosToUnlock, 1)));
    watchVideoProgressBar->SetValue(static_cast<float>(VideosWatched()));
    watchVideoProgressBar->node->Find<Text>("label")->Set(
        fmt::format("{}/{}", VideosWatched(), deal.videosToUnlock));
}

// Position 0 reads the first counter, and every other position the second.
int SingleCardStorePackManager::VideosWatched() const {
    return deal.position == 0 ? Deck().iCards1VideoCompletedCount : Deck().iCards2VideoCompletedCount;
}

void SingleCardStorePackManager::MainCardPressed() {
    Click();
    PlayerUpgradePopUpManager& popUp = CardPopUp();
    switch (deal.kind) {
        case Kind::RealMoney:
            return popUp.SetUpMoneyDeal(deal.card, PriceOf(CardDealProduct(deal.position)),
                                        PriceOf(CardDealOldPriceProduct(deal.position)), deal.position);
        case Kind::Cash:
            return popUp.SetUpCashDeal(deal.owned, deal.copies.cash, deal.copies.count, deal.position);
        case Kind::WatchVideo:
            return popUp.SetUpPanelWatchVideo(deal.card, VideosWatched(), deal.videosToUnlock, deal.position);
    }
}

void ShowCardDetails(PlayerCard* card) {
    CardPopUp().SetUpStoreDetails(card);
}

}  // namespace game
