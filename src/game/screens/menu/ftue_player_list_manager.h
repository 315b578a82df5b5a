// The first run's look at the squad that was just granted, best cards first.
// Its one button starts the first match.
#pragma once

#include "game/screens/economy/single_player_card_ui_manager.h"

namespace game {

class Ftue_playerListManager final : public Component {
private:
    void OnBind() override;
    void OnStart() override;

    BoundList<SinglePlayerCardUiManager> myPlayerCardUiManagers{"tiles"};
};

}  // namespace game
