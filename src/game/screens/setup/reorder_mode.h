// Changing a batting order by tapping two rows, as the squad page and the league page both do.
// A member of the page's controller: it binds the page's "reorder" button and "reorderHint".
#pragma once

#include <optional>
#include <utility>

#include "game/screens/setup/single_starting_xi_controller.h"

namespace game {

class ReorderMode {
public:
    ReorderMode();

    bool IsOn() const { return isInReOrder; }
    /// Either way, a pending pick is forgotten.
    void SetOn(bool on);
    /// The second tap gives the two places to exchange.
    std::optional<std::pair<int, int>> Tap(int playerPos);

    BoundList<SingleStartingXiController> rows{"rows"};
    Bound<Node> hint{"reorderHint"};

private:
    Bound<Button> button{"reorder"};
    bool isInReOrder = false;
    std::optional<int> firstPick;
};

}  // namespace game
