/*
 * Builds the tiles afresh whenever a role tab is chosen or a caller asks for a fill. The user's
 * cards come first, in the order of InListOrder; then the bank's cards that the deck lacks, sorted
 * by SortUncollected. The chosen tab filters both parts.
 */
#include "game/screens/economy/player_cards_panel_ui_manager.h"

#include "engine/ui/layout.h"
#include "game/screens/economy/single_player_card_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"

namespace game {

using namespace menu;

REGISTER_CONTROLLER(PlayerCardsPanelUiManager);

void PlayerCardsPanelUiManager::OnBind() {
    tabs->selected.Add(this, [this](int) {
        Click();
        FillUpUserPlayerCards();
    });
    const auto hideGrades = [this] { setPlayerCardGradeDetailsPopupVisibility(false); };
    OnClick("aboutGrades", [this] { setPlayerCardGradeDetailsPopupVisibility(true); });
    OnClick("/cardGrades/close", hideGrades);
    AnswerBackKey("CardGrades", obj_PlayerCardGradeDetails->node, hideGrades);
}

void PlayerCardsPanelUiManager::ForgetFilter() {
    tabs->Toggles().front()->ShowOn(true);
}

void PlayerCardsPanelUiManager::FillUpUserPlayerCards() {
    // The index is cast straight to RoleTab, so the toggles have to stand in the order of that
    // enum.
    const auto tab = static_cast<RoleTab>(tabs->SelectedIndex());
    const auto addTile = [&](auto* card, Ref<Node> parent) {
        const Ref<Node> tile = Clone(singlePlayerCardTemplate, parent);
        tile->Require<SinglePlayerCardUiManager>()->SetUpCard(card, true);
        return tile;
    };

    ClearClones(singlePlayerCardTemplate);
    for (UserPlayerCard* card : InListOrder(Deck().MyPlayerCards, Bank().playerUpgradeConfig)) {
        if (!IsListedUnder(tab, *card->playerCard)) continue;
        const Ref<Node> tile = addTile(card, nullptr);
        // Filled just while empty, so the tiles that follow do not replace the first one.
        if (!obj_1stObj) obj_1stObj = tile;
    }

    std::vector<PlayerCard*> uncollected;
    // Taken by reference because the tiles are given pointers to the bank's own records; a copy
    // would be gone after the loop.
    for (PlayerCard& card : Bank().myPlayerCardPack.playerCards) {
        if (IsListedUnder(tab, card) && !Deck().IsPlayerInMyPlayers(card.id)) uncollected.push_back(&card);
    }
    SortUncollected(uncollected, tab);
    // These tiles live under a parent of their own, so they are cleared apart from the clones
    // above.
    uncollectedCardsParent->DestroyChildren();
    for (PlayerCard* card : uncollected) addTile(card, uncollectedCardsParent);
    // The heading goes when nothing under this tab is left to collect.
    uncollectedHeading->SetActive(!uncollected.empty());
    list->SetOffset(0);
}

void PlayerCardsPanelUiManager::setPlayerCardGradeDetailsPopupVisibility(bool isShow) {
    Click();
    // Opening is a plain switch-on, while closing goes through the transition, which hides the
    // panel itself.
    isShow ? obj_PlayerCardGradeDetails->SetActive(true) : obj_PlayerCardGradeDetails->CloseAndHide();
}

}  // namespace game
