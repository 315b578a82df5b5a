// A player's card in small, as the duel shows it: grade, shirt, number, level and name.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/data/team.h"
#include "game/fwd.h"

namespace game {

class PlayerBadge final : public Component {
public:
    void SetCardDetails(const Player& player);

private:
    Bound<Image> grade{"grade"}, shirt{"shirt"};
    Bound<Text> level{"level"}, number{"number"}, name{"name"};
};

}  // namespace game
