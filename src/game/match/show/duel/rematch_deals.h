// The three cards for sale while a rematch counts down, and word of what the other side is buying; and the
// quick deal, one card picked for the strength of the user's eleven. A bought card joins the eleven at once,
// and a human opponent is sent the new squad.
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
    /// Offers the quick deal, unless the eleven is too strong for one or no card is left to deal.
    void ShowCardsDealsPage();
    void OnInAppDealPurchaseClick();
    void CloseDealsPage();
    const PlayerCard* QuickDeal() const { return quickDeal; }

    /// The rematch waits for a purchase on either side.
    bool isPlayerPurchase = false;
    bool isOppoPurchase = false;
    /// The computer has bought a card, and the user has let that go.
    bool IsComputerUnanswered() const { return isAIPurchased && !isPlayerPurchased; }

private:
    void OnBind() override;
    void OnRematchPurchaseClick(size_t tile);
    /// False when a purchase is under way already.
    bool StartPurchase(PlayerCard* card, const char* product);
    void Buy();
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
    Bound<Node> obj_QuickDeals{"quickDeal"};

    /// By tile; null where nothing is offered.
    std::array<PlayerCard*, 3> offered{};
    PlayerCard* quickDeal = nullptr;
    /// The card of the purchase under way, whichever page offered it.
    PlayerCard* buying = nullptr;
    int teamStrength = 0;
    std::string _inappID;
    bool isPlayerPurchased = false;
    bool isAIPurchased = false;
};

}  // namespace game
