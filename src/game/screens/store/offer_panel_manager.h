// The home page's pop-up of the store's card deals, with the time that they have left.
// Each of its cards acts as the store's tile of the same position does.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/screens/store/single_card_store_pack_manager.h"

namespace game {

class OfferPanelManager final : public Component {
public:
    void ShowDeals();

private:
    void OnBind() override;
    void OnEnable() override { ShowDeals(); }
    void OnUpdate() override;

    BoundList<SingleCardStorePackManager> offerPlayerCards{"cards"};
    Bound<Node> mainCardPanel{"deals"}, noDealsObj{"noDeals"};
    Bound<Text> dealTimeText{"time"};
};

}  // namespace game
