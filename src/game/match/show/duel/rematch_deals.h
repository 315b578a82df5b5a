// The three cards for sale while a rematch counts down, and word of what the other side is buying.
// A bought card joins the eleven at once, and a human opponent is sent the new squad.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/data/cards.h"
#include "game/records/fwd.h"
#include "services/relay.h"

namespace game {

class RematchDeals final : public Component {
public:
    void OnShowRematchDeals();
    void Close() { obj_RematchPopUp->SetActive(false); }
    void ShowAIIsSelectingCard();

    /// The rematch waits for a purchase on either side.
    bool isPlayerPurchase = false;
    bool isOppoPurchase = false;
    /// The computer has bought a card, and the user has let that go.
    bool IsComputerUnanswered() const { return isAIPurchased && !isPlayerPurchased; }

private:
    void OnBind() override;
    void OnRematchPurchaseClick(size_t tile);
    void PurchaseSucceeded(const std::string& sku);
    void PurchaseFailed(const std::string& sku);
    Routine EndPurchase(bool bought);
    void OnEvent(const services::RelayEvent& event);
    void OnDealNotice(const std::string& notice);
    void Suggest(const std::string& opponentsCard, bool isLegendary);
    void Pulse(size_t firstTile);

    Bound<Node> obj_RematchPopUp{"deals"};
    BoundList<Node> tiles{"deals/tiles"};
    Bound<Text> rematchDealOpponentDescription{"deals/opponentNews"};

    /// By tile; null where nothing is offered.
    std::array<PlayerCard*, 3> offered{};
    std::string _inappID;
    bool isPlayerPurchased = false;
    bool isAIPurchased = false;
};

}  // namespace game
