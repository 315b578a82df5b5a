/*
 * Names a tournament by its id and, on "yes", opens its details. SetUp stores the id and unfolds
 * the card, and must come before "yes" can lead anywhere.
 */
#include "game/screens/social/tournaments/tournament_ready_slider_handler.h"

#include "game/screens/social/tournaments/tournament_context.h"

namespace game {

using namespace tournament_screens;

REGISTER_CONTROLLER(TournamentReadySliderHandler);

TournamentReadySliderHandler::TournamentReadySliderHandler() = default;

void TournamentReadySliderHandler::OnBind() {
    OnClick("yes", &TournamentReadySliderHandler::YesClicked);
    OnClick("no", &TournamentReadySliderHandler::NoClicked);
    // A visible card means unfolded, so the same button folds and unfolds without a flag of its
    // own.
    OnClick("fold", [this] { SetCollapsed(card->IsActiveSelf()); });
}

void TournamentReadySliderHandler::SetUp(const std::string& tournamentId) {
    tourneyId = tournamentId;
    tournamentIdText->SetLiteral(tournamentId);
    SetCollapsed(false);
}

void TournamentReadySliderHandler::YesClicked() {
    Menu().ResetUiState();
    Menu().OpenTournmentDetails(tourneyId);
    SetActive(false);
}

void TournamentReadySliderHandler::SetCollapsed(bool collapsed) {
    card->SetActive(!collapsed);
    // A y scale of -1 turns the arrow upside down while folded.
    obj_ArrowImg->SetLocalScale({1, collapsed ? -1 : 1, 1});
}

}  // namespace game
