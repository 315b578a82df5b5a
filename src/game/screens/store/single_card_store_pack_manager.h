// A player card on sale, with the button of its kind: money, cash or videos. Any press opens the card's
// pop-up, which does the selling.
#pragma once

#include "engine/ui/widgets.h"
#include "game/live/store/card_deals.h"
#include "game/records/fwd.h"

namespace game {

class SinglePlayerCardUiManager;

class SingleCardStorePackManager final : public Component {
public:
    SingleCardStorePackManager();

    void SetUp(const CardDeal& newDeal);
    /// The card and what the tile says of it, leaving its buttons as they are: the offer panel sets those.
    void SetUpCard(const CardDeal& newDeal);

private:
    void OnBind() override;
    void MainCardPressed();
    int VideosWatched() const;

    Bound<SinglePlayerCardUiManager> myPlayerCard{"card"};
    Bound<Button> tile{"open"};
    Bound<Text> titleText{"title"}, realMoneyOLDAmountText{"oldPrice/label"};
    Bound<Node> oldPrice{"oldPrice"};
    Bound<Button> realMoneyButton{"buy"}, cashButton{"cash"}, watchVideoButton{"video"};
    Bound<Slider> watchVideoProgressBar{"watched"};
    CardDeal deal;
};

/// The card's pop-up with nothing to buy, for the cards of a pack.
void ShowCardDetails(PlayerCard* card);

}  // namespace game
