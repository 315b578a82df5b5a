// The squad page's list of bats, helmets or jerseys: what can be worn above, what is still to unlock below.
#pragma once

#include <deque>

#include "engine/ui/widgets.h"
#include "game/records/data/cards.h"
#include "game/records/fwd.h"

namespace game {

class OtherCardsPanelUiManager final : public Component {
public:
    static constexpr int TILES_PER_ROW = 4;
    static constexpr float ROW_HEIGHT = 400;
    /// Beyond its rows, each panel's; and the whole list's.
    static constexpr float PANEL_MARGIN = 100, CONTENT_MARGIN = 200;

    void ShowBatCards();
    void ShowHelmetCards();
    void ShowJerseyCards();

private:
    template <class Piece, class Kind>
    void Show(std::deque<Piece>& owned, const std::vector<Kind>& catalogue, const UnlockCardConfig& table);

    Bound<ScrollView> list{"list"};
    Bound<Node> singleOtherCardTemplate{"tile"}, lockedCardsParent{"locked"}, lockedHeading{"lockedHeading"};
    Bound<Widget> mainContentPanel{"content"}, myCardsPanel{"myCards"}, lockedCardsPanel{"lockedCards"};
};

}  // namespace game
