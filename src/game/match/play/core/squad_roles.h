// A squad needs one captain and one keeper. These repair a list in place: a career match keeps the career
// player's role, and a squad with nobody in the role gives it to its second player.
#pragma once

#include <optional>
#include <vector>

#include "game/records/data/team.h"

namespace game {

enum class SquadRole { Captain, Keeper };

/// The player the user's side should record in the role, if any. With `careerPlayerHasRole` and more than one
/// holder, only a holder at `careerBattingPos` keeps it, and nobody is recorded. A list of one player gives
/// him the role; an empty list gives nobody.
std::optional<Player> RemoveDuplicateRole(std::vector<Player>& squad, SquadRole role,
                                          bool careerPlayerHasRole, int careerBattingPos);
/// Gives the role to the second player (or the only one) when nobody holds it.
std::optional<Player> AssignRole(std::vector<Player>& squad, SquadRole role);

}  // namespace game
