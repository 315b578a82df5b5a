// One time-limited pack on show, with its countdown. It sells the pack and, while enabled, grants it.
// The store, the combo pop-up and the home page's offer all use it.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/widgets.h"
#include "game/records/data/store_card_data.h"
#include "game/records/fwd.h"

namespace game {

class SingleComboStorePackManager final : public Component {
public:
    void Show(int index);

private:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { ShowTimeLeft(); }
    void ShowTimeLeft();
    void ShowCards(const StoreNewComboOffer& offer);

    Bound<Text> title{"title"}, countdown{"countdown"}, coins{"coins/amount"}, cash{"cash/amount"},
        cardCount{"cardCount"}, promise{"promise"};
    Bound<Text> oldPriceText{"oldPrice/label"}, discountText{"discount/label"};
    Bound<Node> currencies{"currencies"}, oldPrice{"oldPrice"}, discount{"discount"}, cardTemplate{"card"};
    BoundList<Node> backgrounds{"backgrounds"};
    Bound<Button> buyButton{"buy"}, expiredButton{"expired"};
    std::optional<int> comboIndex;
};

}  // namespace game
