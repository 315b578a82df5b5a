/*
 * ShowOffers opens the panel once and then does nothing, while ShowPremium can reopen it with the
 * VIP part showing.
 */
#include "game/match/show/hud/in_game_offer_handler.h"

#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(InGameOfferHandler);

void InGameOfferHandler::ShowOffers() {
    if (!std::exchange(isShown, true)) Open(false);
}

void InGameOfferHandler::Open(bool premium) {
    Panel_VIPAccess->SetActive(premium);
    SetActive(true);
}

}  // namespace game
