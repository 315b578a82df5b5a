// The little trophy beside whichever side leads the duel.
// In a layout: `controller="GamePlayTrophyHandling"` on an element that holds "playerTrophy" and
// "oppoTrophy".
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class GamePlayTrophyHandling final : public Component {
public:
    static constexpr int LEVEL = 0;
    static constexpr int PLAYER_LEADS = 1;
    static constexpr int OPPONENT_LEADS = 2;

    void UpdateTrophyBasedOnScore(int leadVal);

private:
    Bound<Node> obj_PlayerTrophy{"playerTrophy"};
    Bound<Node> obj_OppoTrophy{"oppoTrophy"};
};

}  // namespace game
