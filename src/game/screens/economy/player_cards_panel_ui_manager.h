// The squad page's list of player cards: the user's own above, those still to collect below, under five role
// tabs.
#pragma once

#include "engine/ui/widgets.h"
#include "game/player/economy/card_lists.h"
#include "game/records/fwd.h"

namespace game {

class PlayerCardsPanelUiManager final : public Component {
public:
    /// Sorts and builds the tiles of the chosen tab afresh.
    void FillUpUserPlayerCards();
    /// The next fill shows all cards.
    void ForgetFilter();
    void setPlayerCardGradeDetailsPopupVisibility(bool isShow);

    /// The first of the user's own tiles, which the tutorial points at.
    Ref<Node> obj_1stObj;

private:
    void OnBind() override;

    Bound<ToggleGroup> tabs{"roles"};
    Bound<ScrollView> list{"list"};
    Bound<Node> singlePlayerCardTemplate{"tile"}, uncollectedCardsParent{"uncollected"},
        uncollectedHeading{"uncollectedHeading"};
    Bound<Transition> obj_PlayerCardGradeDetails{"/cardGrades"};
};

}  // namespace game
