// The user's tournament tickets, as kept on the server beside the save document.
// No count ever falls below zero.
#pragma once

#include <algorithm>

#include "base/record.h"

namespace game {

struct TournamentTicketData {
    int bronzeTickets = 0;
    int silverTickets = 0;
    int goldTickets = 0;

    TournamentTicketData() = default;
    TournamentTicketData(int bronze, int silver, int gold)
        : bronzeTickets(std::max(bronze, 0)),
          silverTickets(std::max(silver, 0)),
          goldTickets(std::max(gold, 0)) {}

    TournamentTicketData NewTournamentDataWithAddedTickets(int bronze, int silver, int gold) const {
        return {bronzeTickets + bronze, silverTickets + silver, goldTickets + gold};
    }
    TournamentTicketData NewTournamentDataWithReducedTickets(int bronze, int silver, int gold) const {
        return NewTournamentDataWithAddedTickets(-bronze, -silver, -gold);
    }
    void SetUp(const base::Json& onlineValue);
    void AddTickets(int bronze, int silver, int gold);
    void ReduceTickets(int bronze, int silver, int gold);
    RECORD(TournamentTicketData, bronzeTickets, silverTickets, goldTickets)
};

}  // namespace game
