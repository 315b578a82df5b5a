// The menu's ways into and out of the tournaments screen.
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/social/tournaments/tournament_context.h"
#include "game/screens/social/tournaments/tournament_ready_slider_handler.h"
#include "game/screens/social/tournaments/tournaments_data_manager.h"

namespace game {
namespace {

using namespace menu;

constexpr float BANNER_TIME = 120;

}  // namespace

void UiManager::BindTournaments() {
    OnClick("modes/knockOut", [this] {
        if (IsInternetAvailable()) OpenTournaments();
    });
    // Shared by the button and the back key. Each press closes one layer inside the screen; only
    // when none is left does the screen itself close.
    const auto goBack = [this] {
        if (!pages->tournamentsPanel->OnBackButtonClick()) CloseTournaments();
    };
    OnClick("tournaments/back", goBack);
    AnswerBackKey("Tournaments", pages->tournamentsPanel->node, goBack);
}

void UiManager::OpenTournaments() {
    ShowLoginHintOnce();
    pages->playModesPanel->SetActive(false);
    Click();
    // Must come before the load, because showing the page resets it and would undo a load already
    // begun.
    pages->tournamentsPanel->SetActive(true);
    pages->tournamentsPanel->LoadDataAndShowTourneyList();
    currentUserLocation = UILoc::tournamentList;
}

void UiManager::CloseTournaments() {
    Click();
    pages->tournamentsPanel->SetActive(false);
    pages->playModesPanel->SetActive(true);
}

// The way back in after a tournament match: it leaves the tournament game state and goes to that
// tournament's fixtures instead of the list.
void UiManager::OpenTournmentDetails(const std::string& tournamentId) {
    Deck().isInTourneyGame = false;
    ShowHomePanels(false);
    ResetKitBagPanels();
    pages->tournamentsPanel->SetActive(true);
    pages->tournamentsPanel->ComingBackFromTournamentGame(tournamentId);
    currentUserLocation = UILoc::tournamentFixtures;
}

void UiManager::OpenTournamentRoundReady(const std::string& tournamentId) {
    if (pages->tournamentsPanel->IsShowingFixturesOf(tournamentId)) return;
    popUps->tournamentRoundStartPopUp->SetUp(tournamentId);
    popUps->tournamentRoundStartPopUp->SetActive(true);
    // Each banner gets its full time. With a first at 0 and a second at 100, the first timer would
    // close the second at 120, after only 20; cancelled and set again, it closes at 220.
    CancelInvoke(&UiManager::CloseTournamentRoundReadyPopUp);
    Invoke(&UiManager::CloseTournamentRoundReadyPopUp, BANNER_TIME);
}

void UiManager::CloseTournamentRoundReadyPopUp() {
    popUps->tournamentRoundStartPopUp->NoClicked();
}

}  // namespace game
