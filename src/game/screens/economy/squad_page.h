// The frame of the squad page: its four tabs, and which list and which side panel each of them shows.
#pragma once

#include "game/screens/economy/menu_character.h"
#include "game/screens/economy/other_cards_panel_ui_manager.h"
#include "game/screens/economy/player_cards_panel_ui_manager.h"

namespace game {

class SquadPage final : public Component {
public:
    /// Opens the page on that tab, and fills it.
    void Show(CardType kind);

    Bound<PlayerCardsPanelUiManager> playerCardsUiManager{"playerCards"};
    Bound<MenuCharacter> character{"character"};

private:
    void OnBind() override;
    void GoBack();

    Bound<ToggleGroup> tabs{"kinds"};
    Bound<OtherCardsPanelUiManager> otherCardsUiManager{"otherCards"};
    Bound<Node> elevenSide{"elevenSide"}, dressingRoom{"dressingRoom"};
};

}  // namespace game
