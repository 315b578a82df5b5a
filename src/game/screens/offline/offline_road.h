// What the offline set-up road hands to the next scene: the choices of a set-up screen, and at the squad's
// Play the terms of the match itself. Nothing else crosses the scene changes.
#pragma once

#include <string>

#include "game/records/data/team.h"

namespace game::offline {

struct MatchChoice {
    int format = 1;
    std::string playerTeamType;
    std::string playerTeamId;
    std::string opponentTeamType;
    std::string opponentTeamId;
    int difficulty = 1;
    int overs = 2;
};
void StoreMatchChoice(const MatchChoice& choice);

/// The older road's own terms for the match it starts: the chosen computer team's name and flag for the
/// opponent, no live fee or prize, and the ground of the chosen stadium.
void StoreMatchTerms(const Team& opponentTeam);

/// The two-letter flag of a national team, the globe for any other.
std::string FlagOfTeam(const std::string& teamId);

}  // namespace game::offline
