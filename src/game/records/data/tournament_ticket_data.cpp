/*
 * Changes the counts by building a whole new value and assigning it over the old one, so each
 * change passes through the constructor that lifts negative counts to zero.
 */
#include "game/records/data/tournament_ticket_data.h"

#include "base/log.h"

namespace game {

void TournamentTicketData::SetUp(const base::Json& onlineValue) {
    // An unreadable value counts as no tickets at all.
    const auto read = base::FromJson<TournamentTicketData>(onlineValue).value_or(TournamentTicketData{});
    *this = {read.bronzeTickets, read.silverTickets, read.goldTickets};
}

void TournamentTicketData::AddTickets(int bronze, int silver, int gold) {
    *this = NewTournamentDataWithAddedTickets(bronze, silver, gold);
}

// Taking 5 from a count of 3 leaves 0, and the missing 2 are not reported to the caller.
void TournamentTicketData::ReduceTickets(int bronze, int silver, int gold) {
    base::LogInfo("reducing tickets = {}+{} +{}", bronze, silver, gold);
    *this = NewTournamentDataWithReducedTickets(bronze, silver, gold);
}

}  // namespace game
