// The pop-ups over the result page: coins for a fee that cannot be paid, cash when a won bag finds no slot,
// and the request for a rating.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class ResultOffers final : public Component {
public:
    void NotEnoughCoinsInRoomSelection(int shortfall);
    void ShowCashPurchasePage();
    void AskForRating() { obj_RatePopUp->SetActive(true); }
    /// Closes the pop-up that stands over the result; false when none does.
    bool OnBackKey();

private:
    void OnBind() override;
    void Buy(const std::string& productId);
    void PurchaseSucceeded(const std::string& sku);
    void CloseNotEnoughPopUps();

    Bound<Node> obj_RatePopUp{"rating"}, obj_CashStore{"cashStore"};
    Bound<Node> obj_NotEnoughCoinsStorePage{"coinStore"}, obj_NotEnoughCoinsInfoPage{"notEnoughCoins"};
    BoundList<Node> cashPacks{"cashStore/packs"};

    int offeredCoinPack = 0;
    /// The purchase that was started here, if any.
    std::string _inappID;
};

/// Writes the price on the tile's "buy" button and, crossed out, into its "oldPrice".
void ShowPrices(Node& tile, const std::string& productId);

}  // namespace game
