// The menu's ways into and out of the tournaments screen.
#include "game/screens/shell/back_key.h"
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
    const auto goBack = [this] {
        if (!tournamentsPanel->OnBackButtonClick()) CloseTournaments();
    };
    OnClick("tournaments/back", goBack);
    AnswerBackKey(BackLayer::Tournaments, tournamentsPanel->node, goBack);
}

void UiManager::OpenTournaments() {
    ShowLoginHintOnce();
    playModesPanel->SetActive(false);
    Click();
    tournamentsPanel->SetActive(true);
    tournamentsPanel->LoadDataAndShowTourneyList();
    currentUserLocation = UILoc::tournamentList;
}

void UiManager::CloseTournaments() {
    Click();
    tournamentsPanel->SetActive(false);
    playModesPanel->SetActive(true);
}

void UiManager::OpenTournmentDetails(const std::string& tournamentId) {
    Deck().isInTourneyGame = false;
    ShowHomePanels(false);
    ResetKitBagPanels();
    tournamentsPanel->SetActive(true);
    tournamentsPanel->ComingBackFromTournamentGame(tournamentId);
    currentUserLocation = UILoc::tournamentFixtures;
}

void UiManager::OpenTournamentRoundReady(const std::string& tournamentId) {
    if (tournamentsPanel->IsShowingFixturesOf(tournamentId)) return;
    tournamentRoundStartPopUp->SetUp(tournamentId);
    tournamentRoundStartPopUp->SetActive(true);
    CancelInvoke(&UiManager::CloseTournamentRoundReadyPopUp);
    Invoke(&UiManager::CloseTournamentRoundReadyPopUp, BANNER_TIME);
}

void UiManager::CloseTournamentRoundReadyPopUp() {
    tournamentRoundStartPopUp->NoClicked();
}

}  // namespace game
