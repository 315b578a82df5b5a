// Gives the computer opponent an eleven that suits the user's strength and form.
// The computer's teams are listed from the weakest up, so choosing one is choosing an index.
#pragma once

#include <vector>

#include "game/live/online/lobby/search_rules.h"
#include "game/records/data/cards.h"

namespace game {

struct ComputerTeamChoice {
    int teamIndex = 0;
    AI_DIFFICULTY difficulty = AI_DIFFICULTY::AI_Random;
};

/// What no rule changes stays as in `current`.
ComputerTeamChoice SetFinalPlayingXIData(const RoomStanding& user, ComputerTeamChoice current);

/// Raises one player of a franchise eleven so that the side is about as strong as the user's.
void MatchFranchiseStrength(std::vector<PlayerCard>& eleven, int userStrength);

}  // namespace game
