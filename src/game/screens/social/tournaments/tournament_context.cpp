#include "game/screens/social/tournaments/tournament_context.h"

#include "game/player/economy/kit_bag_bank.h"
#include "game/player/economy/squad_figures.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/records/data/utility.h"

namespace game::tournament_screens {

SquadStanding UserSquad() {
    return {Utility::getTeamStrength(), Utility::getMaximumGradePlayer()};
}

const RoomInfo& RoomOf(const Tournament& record, int stage) {
    return Bank().allRoomsData.roomInfos.at(record.stadiumInfo[stage]);
}

int TicketsHeld(int league) {
    const TournamentTicketData& held = Deck().ticketData;
    return std::array{held.bronzeTickets, held.silverTickets, held.goldTickets}[league];
}

void GrantTicket(int league) {
    TournamentTicketSyncManager::Instance->GrantTickets(league == 0, league == 1, league == 2);
}

const char* FeePicture(EntryFeeType type) {
    return std::array{"UI/Currency/cash",  "UI/Currency/coin", "UI/Tickets/bronze",
                      "UI/Tickets/silver", "UI/Tickets/gold",  "UI/Art/lock"}[static_cast<size_t>(type)];
}

const char* TicketPicture(int league) {
    return FeePicture(static_cast<EntryFeeType>(static_cast<int>(EntryFeeType::Bronze) + league));
}

void ShowPrize(Node& view, const std::optional<Prize>& prize) {
    view.SetActive(prize.has_value());
    if (!prize) return;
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
    if (entryCode) payload["entryCode"] = *entryCode;
    return TheBackend().Call(REGISTER, std::move(payload));
}

std::optional<std::string> RegistrationIn(const Task<Json>& call) {
    if (!call.Succeeded()) {
        LogWarning("FAILED! {}", call.Error());
        return std::nullopt;
    }
    const std::string answer = TextMember(call.Result(), "registration");
    LogInfo("registration: {}", answer);
    return answer;
}

Task<std::string> PostClaim(std::string_view form, const std::string& tournamentId) {
    return TheBackend().PostForm(
        form, {{"userId", UserId()}, {"tournamentId", tournamentId}, {"envType", ENVIRONMENT}});
}

}  // namespace game::tournament_screens
