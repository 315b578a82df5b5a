/*
 * Fills a fixed set of tiles from the deck once, at the start; the button reports the step as
 * completed.
 */
#include "game/screens/menu/ftue_player_list_manager.h"

#include "engine/ui/layout.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

REGISTER_CONTROLLER(Ftue_playerListManager);

void Ftue_playerListManager::OnBind() {
    OnClick("continue", [] {
        Click();
        UiManager::Find()->FtuePlayerListCompleted();
    });
}

void Ftue_playerListManager::OnStart() {
    std::vector<UserPlayerCard*> cards;
    for (UserPlayerCard& card : Deck().MyPlayerCards) cards.push_back(&card);
    // Two groups, not a full sort: cards above Common move to the front, and each group keeps its
    // deck order.
    std::ranges::stable_partition(
        cards, [](auto* card) { return card->playerCard->card_grade > CardLevel::Common; });

    for (size_t i = 0; const Ref<SinglePlayerCardUiManager>& tile : myPlayerCardUiManagers) {
        tile->SetActive(i < cards.size());
        // Tiles beyond the last card are hidden, and cards beyond the last tile are not shown.
        if (i < cards.size()) tile->SetUpCard(cards[i++], /*canClick=*/true);
    }
}

}  // namespace game
