// A kit bag on sale, with what it holds. The VIP bag costs money; the other two cost cash and open on the
// spot.
#pragma once

#include <array>
#include <string>

#include "engine/ui/widgets.h"
#include "game/records/data/analytics_events.h"
#include "game/records/data/store_card_data.h"
#include "game/records/fwd.h"

namespace game {

/// What the store knows of each of the three bags that it sells.
struct KitOnSale {
    const char* kitId;
    const char* productId;
    int defaultCash;
    E_EVENT_NAME boughtForCash;
    const char* offerTitle;
    const char* tournamentPitch;

    bool CostsMoney() const;
    int Cash() const;
    /// As its button shows it.
    std::string Price() const;
};

/// Supreme, ultimate, VIP.
extern const std::array<KitOnSale, 3> KITS_ON_SALE;

/// Null for a bag that is not sold.
const KitOnSale* KitOnSaleWithId(const std::string& kitId);

class SingleKitPackStoreManager final : public Component {
public:
    void SetUp(const KitOnSale& newKit);

private:
    void OnBind() override;
    void SetUpKitCash();
    void BuyPressed();
    void BuyUsingCash();

    Bound<Image> mainImage{"picture"};
    Bound<Text> titleText{"title"}, totalCards{"total/amount"}, oldPriceText{"oldPrice/label"},
        txt_OfferValue{"offer/label"};
    BoundList<Node> cardGradePanels{"grades"};
    Bound<Button> objCashButton{"cash"}, objRealMoneyButton{"buy"};
    Bound<Node> oldPrice{"oldPrice"}, obj_OfferValue{"offer"};
    const KitOnSale* kit = nullptr;
};

}  // namespace game
