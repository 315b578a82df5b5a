/*
 * Shows the ticket of a cancelled tournament's league and claims it on a press, using the id and
 * league that SetUp stored. The panel closes only after a successful claim; after a failure it
 * stays open for another try.
 */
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

// The ticket is granted even if the player has left the page by then.
void TournamentCancelClaimManager::ClickClaim() {
    // The loading cover doubles as the mark of a claim under way, so further presses do nothing
    // until the answer.
    if (loadingPanel->IsActiveSelf()) return;
    loadingPanel->SetActive(true);
    // The grant carries its own copies of id and league, while the answer handler checks that the
    // panel still exists before touching it.
    Claim(
        CLAIM_TICKET, tournamentId,
        [id = tournamentId, league = leagueIndex] {
            LogInfo("ticket claim success!");
            GrantTicketFor(CLAIM_TICKET, id, league, [] { LogInfo("ticket add success!"); });
        },
        [panel = Ref(this)](const Task<std::string>& claim) {
            if (panel) panel->loadingPanel->SetActive(false);
            if (!claim.Succeeded()) return LogWarning("the ticket was not given back: {}", claim.Error());
            if (panel) panel->SetActive(false);
        });
}

}  // namespace game
