// The face of a card, at any size: <CardFace> of "layouts/economy/cards.xml".
// Tiles, pop-ups and the kit-bag opening put their own marks on top of it.
#pragma once

#include "engine/ui/widgets.h"
#include "game/player/economy/card_art.h"

namespace game {

class CardFace final : public Component {
public:
    /// A card that the user has yet to find is shown in shadow.
    void Show(const CardArt& art, bool isInShadow = false);

private:
    Bound<Image> frame{"frame"}, picture{"picture"};
    Bound<Text> name{"name"}, number{"number"};
    Bound<Node> shine{"shine"};
};

/// A tile that is only shown neither greys out nor swallows taps: they go to whatever holds it.
void SetTappable(Button& tile, bool isTappable);

/// Fills a <ProgressBar>: blue on the way, green when there are copies enough, gold at the top level.
void ShowProgress(Slider& bar, const CardProgress& progress);

}  // namespace game
