// The pop-ups over the result page: coins for a fee that cannot be paid, cash when a won bag finds no slot, and
// the request for a rating.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/data/store_card_data.h"
#include "game/fwd.h"

namespace game {

class ResultOffers final : public Component {
public:
    void NotEnoughCoinsInRoomSelection(int shortfall);
    void ShowCashPurchasePage();
    void AskForRating() { obj_RatePopUp->SetActive(true); }

private:
    void OnBind() override;
    void OnUpdate() override;
    void Buy(const std::string& productId);
    void PurchaseSucceeded(const std::string& sku);
    void CloseNotEnoughPopUps();

    Bound<Node> obj_RatePopUp{"rating"}, obj_CashStore{"cashStore"};
    Bound<Node> obj_NotEnoughCoinsStorePage{"coinStore"}, obj_NotEnoughCoinsInfoPage{"notEnoughCoins"};
    BoundList<Node> cashPacks{"cashStore/packs"};

    size_t offeredCoinPack = 0;
    /// The purchase that was started here, if any.
    std::string _inappID;
};

/// The pack that covers the shortfall with the least to spare; the first when none covers it.
size_t TightestCoinPack(std::span<const NotEnoughCoinsStoreData> packs, int shortfall);

/// Writes the price on the tile's "buy" button and, crossed out, into its "oldPrice".
void ShowPrices(Node& tile, const std::string& productId);

}  // namespace game
