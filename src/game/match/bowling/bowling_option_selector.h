// The row of variations that a player who bowls chooses from. While it is up he may also change sides.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/bowling/bowling_types.h"
#include "game/match/core/match_scene.h"

namespace game {

class BowlingOptionSelector final : public Component {
public:
    using Option = DeliveryOption;

    /// Shows a button for each, and hides again once one is chosen.
    void Offer(const std::vector<Option>& options, std::function<void(Option)> callback);

private:
    void OnUpdate() override;

    const MatchScene& scene = CurrentMatch();
    Bound<Node> optionTemplate{"option"};
};

}  // namespace game
