// The home page's pop-up of the store's card deals, with the time that they have left.
// Each of its cards acts as the store's tile of the same position does; the store hands it its cards one by
// one, in turn, as it builds its own tiles.
#pragma once

#include "engine/ui/widgets.h"
#include "game/live/store/card_deals.h"
#include "game/records/fwd.h"
#include "game/screens/store/single_card_store_pack_manager.h"

namespace game {

class OfferPanelManager final : public Component {
public:
    using OfferCardType = CardDeal::Kind;

    /// Before the first card of a build of the deals.
    void ResetMyIndex() { myIndex = 0; }
    /// The next card in turn, with the button of its kind showing `value`; the caller puts the card on it.
    /// The last card is always sold for cash.
    Ref<SingleCardStorePackManager> GetNextPlayerOfferCard(OfferCardType type, std::string value);
    /// Hides the next card in turn.
    void SwitchOffNextPlayerOfferCard();
    void NewDealsNotReady();
    /// The store's build of the deals, for this panel alone.
    void ShowDeals();

private:
    void OnBind() override;
    void OnEnable() override { ShowDeals(); }
    void OnUpdate() override;
    size_t TakeMyIndex();

    BoundList<SingleCardStorePackManager> offerPlayerCards{"cards"};
    Bound<Node> mainCardPanel{"deals"}, noDealsObj{"noDeals"};
    Bound<Text> dealTimeText{"time"};
    size_t myIndex = 0;
};

/// What the button of the deal's kind says on its offer card.
std::string OfferValue(const CardDeal& deal);

}  // namespace game
