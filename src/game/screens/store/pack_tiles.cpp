/*
 * Fills a store tile from its look and passes a press on to the purchase behind it. SetUp stores
 * the index that cash and ticket tiles hand to InAppManager, so it has to run before a press. A
 * coin tile instead exchanges the player's cash on the spot.
 */
#include "game/screens/store/pack_tiles.h"

#include "engine/ui/layout.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/in_app_manager.h"
#include "game/screens/store/store_context.h"

namespace game {

using namespace store;

REGISTER_CONTROLLER(SingleCashPackStoreManager);
REGISTER_CONTROLLER(SingleTournamentStorePack);
REGISTER_CONTROLLER(SingleCoinPackStoreManager);

void PackTile::SetUp(const PackLook& look, int index) {
    myIndex = index;
    mainImage->SetPicture(look.picture);
    titleText->Set(look.title);
    amtText->Set("+" + look.amount);
    buyButton->SetLabel(look.price);
    // One badge serves both claims, and best value wins when both flags are set.
    obj_BestPack->SetActive(look.isBestValue || look.isMostPopular);
    obj_BestPack->Find<Text>("label")->Set(look.isBestValue ? "BEST\nVALUE" : "MOST\nPOPULAR");
    obj_Extra->SetActive(look.extraPercentage != 0);
    obj_Extra->Find<Text>("label")->Set(fmt::format("+ {}%", look.extraPercentage));
}

void SingleCashPackStoreManager::BuyPressed() {
    InAppManager::Instance->BuyCashPack(myIndex);
}

void SingleTournamentStorePack::BuyPressed() {
    InAppManager::Instance->BuyTicketPack(myIndex);
}

// If ReduceGems fails, the press ends at the not-enough-cash pop-up, with no sound and no report.
void SingleCoinPackStoreManager::BuyPressed() {
    // One save holds the payment and the coins, so an exchange cut off keeps both or neither.
    if (!Deck().ReduceGems(cashAmtReqd, [this] { Deck().AddCoins(coinsAmtCredited); }))
        return UiManager::Find()->OpenNotEnoughCash(false);
    MenuAudioManager::Instance->PlayCoinAddSound();
    OfferAgentManager::Instance->ConversionData({{"cash", -cashAmtReqd}, {"coin", coinsAmtCredited}}, "shop");
}

}  // namespace game
