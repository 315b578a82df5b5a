// The panels that tell the player what a purchase or a room needs more of.
#include "game/shell/back_key.h"
#include "game/shell/ui_manager.h"

namespace game {

void UiManager::BindNotEnough() {
    OnClick("notEnoughCoins/close", &UiManager::CloseNotEnoughPanels);
    OnClick("notEnoughCash/close", &UiManager::CloseNotEnoughPanels);
    OnClick("notEnoughCoins/watch", [this] {
        // Hides the panel before the video is asked for, so it is gone whether or not one plays.
        CloseNotEnoughPanels();
        WatchVideoForCoins();
    });
    // Both panels answer on the same layer with the same action, since closing one hides the pair.
    AnswerBackKey(BackLayer::NotEnough, notEnoughCoinPanel, [this] { CloseNotEnoughPanels(); });
    AnswerBackKey(BackLayer::NotEnough, notEnoughCashPanel, [this] { CloseNotEnoughPanels(); });
}

void UiManager::OpenNotEnoughCoins() {
    notEnoughCoinPanel->SetActive(true);
    currentUserLocation = UILoc::notEnoughCoin;
}

void UiManager::OpenNotEnoughCash(bool fromOffer) {
    // Overwritten by each call, so false drops a true left by an earlier one.
    isFromOffers = fromOffer;
    notEnoughCashPanel->SetActive(true);
    currentUserLocation = UILoc::notEnoughCash;
}

// Leaves isFromOffers and currentUserLocation as the opening call set them.
void UiManager::CloseNotEnoughPanels() {
    notEnoughCoinPanel->SetActive(false);
    notEnoughCashPanel->SetActive(false);
}

}  // namespace game
