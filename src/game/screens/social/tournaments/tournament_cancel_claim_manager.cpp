#include "game/screens/social/tournaments/tournament_cancel_claim_manager.h"

#include "game/screens/social/tournaments/tournament_context.h"

namespace game {

using namespace tournament_screens;

REGISTER_CONTROLLER(TournamentCancelClaimManager);

TournamentCancelClaimManager::TournamentCancelClaimManager() = default;

void TournamentCancelClaimManager::OnBind() {
    OnClick("claim", &TournamentCancelClaimManager::ClickClaim);
}

void TournamentCancelClaimManager::SetUp(const std::string& cancelledId, int league) {
    tournamentId = cancelledId;
    leagueIndex = league;
    ticketImage->SetPicture(TicketPicture(league));
}

// The server accepts a claim once, so the ticket is granted even if the player has left the page by then.
void TournamentCancelClaimManager::ClickClaim() {
    if (loadingPanel->IsActiveSelf()) return;
    loadingPanel->SetActive(true);
    PostClaim(CLAIM_TICKET, tournamentId)
        .Then(&Deck(), [panel = Ref(this), league = leagueIndex](const Task<std::string>& claim) {
            if (panel) panel->loadingPanel->SetActive(false);
            if (!claim.Succeeded()) return LogWarning("the ticket was not given back: {}", claim.Error());
            LogInfo("ticket claim success!");
            GrantTicket(league);
            if (panel) panel->SetActive(false);
        });
}

}  // namespace game
