/*
 * Swaps a bench player into the working eleven in two stages. SetUp takes the incoming card and
 * lists the eleven; choosing a row shows the outgoing card beside it, with the swap and
 * choose-again buttons. SwapPlayer then changes tempStartingXI and tempCaptainCard, refreshes the
 * squad page and closes. ShowOutgoingCard is the one switch between the stages, and SetUp must
 * have run before a swap or upgrade, since both use the card it stored.
 */
#include "game/screens/economy/swapping_player_panel_manager.h"

#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/screens/economy/player_upgrade_pop_up_manager.h"
#include "game/screens/setup/composition.h"
#include "game/screens/setup/starting_xi_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

REGISTER_CONTROLLER(SwappingPlayerPanelManager);

SwappingPlayerPanelManager::SwappingPlayerPanelManager() = default;

void SwappingPlayerPanelManager::OnBind() {
    for (const auto& row : startingXiControllers)
        row->Clicked.Add(this, &SwappingPlayerPanelManager::SecondPlayerSelected);
    firstPlayerPanel->onUpgrade = [this] { UpgradeInitialPlayerClicked(); };
    secondPlayerPanel->onUpgrade = [this] { UpgradeSecondPlayerClicked(); };
    OnClick("swap", &SwappingPlayerPanelManager::SwapPlayer);
    OnClick("chooseAgain", &SwappingPlayerPanelManager::CloseSecondPlayerPanel);
    OnClick("close", &SwappingPlayerPanelManager::CloseSwapPanel);
    // The back key undoes one stage at a time: from the outgoing card to the list, and from the
    // list out of the panel.
    AnswerBackKey("Swap", node,
                  [this] { secondPanelObject->IsActive() ? CloseSecondPlayerPanel() : CloseSwapPanel(); });
}

// Each opening starts at the list, even if the panel was closed while an outgoing card was shown.
void SwappingPlayerPanelManager::OnEnable() {
    ShowOutgoingCard(false);
}

void SwappingPlayerPanelManager::ShowOutgoingCard(bool shown) {
    startingPlayersPanel->SetActive(!shown);
    secondPanelObject->SetActive(shown);
    node->Find("actions")->SetActive(shown);
    // Refilled at each change of stage, so that the rows and the strength follow the eleven as it
    // is now.
    FillUpList();
}

void SwappingPlayerPanelManager::FillUpList() {
    ShowWorkingEleven(startingXiControllers);
    SetTeamStrength();
}

void SwappingPlayerPanelManager::SetTeamStrength() {
    teamStrengthValue->Set(StrengthText(StrengthOf(Deck().tempStartingXI)));
}

void SwappingPlayerPanelManager::SetUp(UserPlayerCard* firstCard) {
    firstUserPlayerCard = firstCard;
    firstPlayerPanel->SetUpPanel(firstCard);
    FillUpList();
}

void SwappingPlayerPanelManager::SecondPlayerSelected(int playerPos) {
    secondUserPlayerCard = Deck().tempStartingXI.at(playerPos);
    ShowOutgoingCard(true);
    secondPlayerPanel->SetUpPanel(secondUserPlayerCard);
    // Comes after SetUpPanel, so that the set-up cannot bring the button back. A player about to
    // leave the eleven is not offered the captaincy.
    secondPlayerPanel->makeCaptainBtn->SetActive(false);
}

void SwappingPlayerPanelManager::UpgradeInitialPlayerClicked() {
    // The last argument is true for the incoming card and false for the outgoing one.
    UiManager::Find()->UpgradeCard(firstUserPlayerCard, true, true);
}

void SwappingPlayerPanelManager::UpgradeSecondPlayerClicked() {
    UiManager::Find()->UpgradeCard(secondUserPlayerCard, true, false);
}

void SwappingPlayerPanelManager::SwapPlayer() {
    UserDeckManager& deck = Deck();
    // The captaincy passes to the incoming player, so the captain is never someone who has just
    // left the eleven.
    if (deck.tempCaptainCard == secondUserPlayerCard) deck.tempCaptainCard = firstUserPlayerCard;
    // The incoming card takes the outgoing one's exact place: if that was 4, only entry 4 changes.
    // The outgoing player must still be in the eleven, or there is no place to find.
    deck.tempStartingXI.at(deck.PlayerPosInStartingEleven(secondUserPlayerCard->playerCard->id)) =
        firstUserPlayerCard;

    const Ref<UiManager> uiManager = UiManager::Find();
    // Runs after the eleven has changed, so that the page behind is redrawn with the new player.
    uiManager->RefreshPlayerCardPanel();
    CloseSwapPanel();
    uiManager->pages->startingXiUiManager->CheckForValidation();
}

void SwappingPlayerPanelManager::CloseSecondPlayerPanel() {
    Click();
    ShowOutgoingCard(false);
}

void SwappingPlayerPanelManager::CloseSwapPanel() {
    Click();
    // The panel closes onto the player cards tab, so the location has to name that again.
    UiManager::Find()->currentUserLocation = UILoc::playerCards;
    SetActive(false);
}

}  // namespace game
