// What all the tournament screens share: the user's squad and tickets, and the look of a prize or a fee.
// For sources only.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/live/social/tournaments/tournament_rules.h"
#include "game/player/backend/backend_manager2.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"
#include "services/backend.h"

namespace game::tournament_screens {

using namespace menu;
using namespace tournament;
using services::TheBackend;

/// The only environment that there is.
constexpr const char* ENVIRONMENT = "public";

inline UiManager& Menu() {
    return *UiManager::Find();
}
inline std::string UserId() {
    return BackendManager2::GetUserID();
}

SquadStanding UserSquad();
const RoomInfo& RoomOf(const Tournament& record, int stage);

int TicketsHeld(int league);
void GrantTicket(int league);
/// A ticket that a claim gives back, granted once for that claim. `written` is told once the server holds it.
void GrantTicketFor(std::string_view form, const std::string& tournamentId, int league,
                    std::function<void()> written = {});
const char* FeePicture(EntryFeeType type);
const char* TicketPicture(int league);

/// Fills the "icon" and the "amount" inside the view, or hides it when there is no such prize.
void ShowPrize(Node& view, const std::optional<Prize>& prize);
/// The same for the three views named "winner", "runnerUp" and "semiFinalist".
void ShowPrizes(Node& views, const Tournament& record);

Task<Json> CallRegistration(const std::string& tournamentId,
                            const std::optional<std::string>& entryCode = {});
/// Logs what came of it, and gives the server's answer: none when the call failed.
std::optional<std::string> RegistrationIn(const Task<Json>& call);

/// The save keeps each claim from its sending, and `grant` runs with the first yes to it: a claim whose
/// answer was lost can be sent again, and a second yes grants nothing. A refusal forgets it.
void Claim(std::string_view form, const std::string& tournamentId, std::function<void()> grant,
           std::function<void(const Task<std::string>&)> answered);
/// Whether a screen offers the claim: while the server owes it and it is not granted here, or while the
/// server has taken it and its answer is awaited.
bool OffersClaim(bool isOwed, bool isEarned, std::string_view form, const std::string& tournamentId);

}  // namespace game::tournament_screens
