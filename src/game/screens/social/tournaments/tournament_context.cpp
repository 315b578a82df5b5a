/*
 * Holds what the tournament screens share: squad, room and ticket lookups, pictures for fees and
 * prizes, the registration call, and the claims. A claim is written to the deck and saved before
 * it is posted. The answer then marks it granted along with its grant, or removes it if refused;
 * after any other failure it stays awaited. OffersClaim reads those same records to decide whether
 * a screen may offer the claim.
 */
#include "game/screens/social/tournaments/tournament_context.h"

#include "game/player/economy/kit_bag_bank.h"
#include "game/player/economy/squad_figures.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/records/data/utility.h"
#include "wire/http.h"

namespace game::tournament_screens {

SquadStanding UserSquad() {
    return {Utility::getTeamStrength(), Utility::getMaximumGradePlayer()};
}

const RoomInfo& RoomOf(const Tournament& record, int stage) {
    return Bank().allRoomsData.roomInfos.at(record.stadiumInfo[stage]);
}

// The league must be 0, 1 or 2, for bronze, silver and gold, as it indexes the array directly.
int TicketsHeld(int league) {
    const TournamentTicketData& held = Deck().ticketData;
    return std::array{held.bronzeTickets, held.silverTickets, held.goldTickets}[league];
}

void GrantTicket(int league) {
    // Exactly one of the three is true for a valid league: league 1 passes false, true, false,
    // which is one silver ticket.
    TournamentTicketSyncManager::Instance->GrantTickets(league == 0, league == 1, league == 2);
}

namespace {

// Granting and the check in OffersClaim must build the id the same way, or a ticket already
// granted would be offered again. The form is part of it, so different claims on one tournament
// stay apart.
std::string ClaimId(std::string_view form, const std::string& tournamentId) {
    return fmt::format("{}/{}", form, tournamentId);
}

}  // namespace

void GrantTicketFor(std::string_view form, const std::string& tournamentId, int league,
                    std::function<void()> written) {
    TournamentTicketSyncManager::Instance->GrantTicketsFor(ClaimId(form, tournamentId), league == 0,
                                                           league == 1, league == 2, std::move(written));
}

const char* FeePicture(EntryFeeType type) {
    // Indexed by the fee type's number, so the pictures must keep the order of EntryFeeType.
    return std::array{"UI/Currency/cash",  "UI/Currency/coin", "UI/Tickets/bronze",
                      "UI/Tickets/silver", "UI/Tickets/gold",  "UI/Art/lock"}[static_cast<size_t>(type)];
}

const char* TicketPicture(int league) {
    // Relies on the three ticket types being consecutive: league 2 is two past Bronze, which is
    // gold.
    return FeePicture(static_cast<EntryFeeType>(static_cast<int>(EntryFeeType::Bronze) + league));
}

void ShowPrize(Node& view, const std::optional<Prize>& prize) {
    view.SetActive(prize.has_value());
    if (!prize) return;
    // Without a bag, the heap picture and the prize's raw value are shown instead. The heap is
    // cash for a cash prize and coins for every other type.
    const KitBag* bag = prize->type == PrizeType::KitBag ? KitBagBank::KitBagWithId(prize->value) : nullptr;
    const char* heap = prize->type == PrizeType::Cash ? "UI/Packs/cash_3" : "UI/Packs/coins_3";
    view.Find<Image>("icon")->SetPicture(bag ? "UI/KitBags/Closed/" + bag->kitId : heap);
    view.Find<Text>("amount")->SetLiteral(bag ? bag->name : prize->value);
}

void ShowPrizes(Node& views, const Tournament& record) {
    ShowPrize(*views.Find("winner"), record.PrizeFor(Rank::Winner));
    ShowPrize(*views.Find("runnerUp"), record.PrizeFor(Rank::RunnerUp));
    ShowPrize(*views.Find("semiFinalist"), record.PrizeFor(Rank::SemiFinalist));
}

Task<Json> CallRegistration(const std::string& tournamentId, const std::optional<std::string>& entryCode) {
    Json payload{
        {"tournamentId", tournamentId}, {"userId", UserId()}, {"push", true}, {"envType", ENVIRONMENT}};
    // The key is left out altogether when no code was given.
    if (entryCode) payload["entryCode"] = *entryCode;
    return TheBackend().Call(REGISTER, std::move(payload));
}

// An empty result means the call itself failed. A text is the server's answer, which the caller
// still has to read.
std::optional<std::string> RegistrationIn(const Task<Json>& call) {
    if (!call.Succeeded()) {
        LogWarning("FAILED! {}", call.Error());
        return std::nullopt;
    }
    const std::string answer = TextMember(call.Result(), "registration");
    LogInfo("registration: {}", answer);
    return answer;
}

namespace {

/// Tournaments are forgotten a day after they end, and their claims can go with them.
constexpr size_t CLAIMS_KEPT = 64;

// The pointer leads into the deck's own vector, so it must not be kept across an insertion or
// removal there.
TournamentClaim* FindClaim(std::string_view form, const std::string& tournamentId) {
    std::vector<TournamentClaim>& claims = Deck().tournamentClaims;
    const auto found = std::ranges::find_if(claims, [&](const TournamentClaim& claim) {
        return claim.form == form && claim.tournamentId == tournamentId;
    });
    return found == claims.end() ? nullptr : &*found;
}

/// The oldest granted claim makes room first, so that an awaited one is kept as long as can be.
void MakeRoomForClaim() {
    std::vector<TournamentClaim>& claims = Deck().tournamentClaims;
    if (claims.size() < CLAIMS_KEPT) return;
    const auto granted = std::ranges::find_if(claims, &TournamentClaim::isGranted);
    // New claims are added at the end, so the first match is the oldest. With 64 held and none
    // granted, the oldest awaited one has to go.
    claims.erase(granted == claims.end() ? claims.begin() : granted);
}

// Only the forbidden status counts as the server's no; a timeout or any other error leaves the
// question open. The test compares text, so it depends on how errors are worded.
bool IsRefusal(const Task<std::string>& claim) {
    return !claim.Succeeded() && claim.Error() == fmt::format("HTTP {}", wire::HTTP_FORBIDDEN);
}

bool IsClaimAwaited(std::string_view form, const std::string& tournamentId) {
    const TournamentClaim* claim = FindClaim(form, tournamentId);
    return claim && !claim->isGranted;
}

}  // namespace

bool OffersClaim(bool isOwed, bool isEarned, std::string_view form, const std::string& tournamentId) {
    // Its tickets are owed here already, if the game was cut off before the save could say so.
    if (TournamentTicketSyncManager::HasGranted(ClaimId(form, tournamentId))) return false;
    const TournamentClaim* claim = FindClaim(form, tournamentId);
    // Once a claim is on record, isOwed no longer matters: an awaited one is offered again as long
    // as it is earned, even if isOwed is false by then. Without a record, isOwed alone decides.
    return claim ? isEarned && !claim->isGranted : isOwed;
}

void Claim(std::string_view form, const std::string& tournamentId, std::function<void()> grant,
           std::function<void(const Task<std::string>&)> answered) {
    UserDeckManager& deck = Deck();
    // A repeated try finds its record and adds no second one. Saving before the post means that a
    // game closed before the answer still knows of the claim.
    if (!FindClaim(form, tournamentId)) {
        MakeRoomForClaim();
        deck.tournamentClaims.push_back({tournamentId, std::string(form)});
        deck.SaveData();
    }
    // The callback is tied to the deck and not to a screen, so the grant does not depend on the
    // page staying open. It copies form into a string, because the view may not outlive this call.
    TheBackend()
        .PostForm(form, {{"userId", UserId()}, {"tournamentId", tournamentId}, {"envType", ENVIRONMENT}})
        .Then(&deck, [form = std::string(form), tournamentId, grant = std::move(grant),
                      answered = std::move(answered)](const Task<std::string>& answer) {
            // Unheard, it stays awaited for the screen to offer again.
            if (IsClaimAwaited(form, tournamentId) && (answer.Succeeded() || IsRefusal(answer))) {
                UserDeckManager& deck = Deck();
                // The grant and the record of it go into one save.
                const auto held = deck.HoldSaves();
                if (answer.Succeeded()) {
                    FindClaim(form, tournamentId)->isGranted = true;
                    grant();
                } else {
                    // With the record gone, OffersClaim goes by isOwed again.
                    std::erase_if(deck.tournamentClaims, [&](const TournamentClaim& claim) {
                        return claim.form == form && claim.tournamentId == tournamentId;
                    });
                }
                deck.SaveData();
            } else if (answer.Succeeded()) {
                // Reached when the claim is no longer awaited, as when two posts of it were under
                // way and the first was granted, so the grant does not run twice.
                LogInfo("the claim {} of {} was granted already", form, tournamentId);
            }
            // Runs for every outcome, and after the records are settled, so the screen can rely on
            // them.
            answered(answer);
        });
}

}  // namespace game::tournament_screens
