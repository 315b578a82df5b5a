// Which cards a rematch offers each side, and where a bought one goes in the eleven.
#pragma once

#include <span>

#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/team.h"

namespace game {

/// The grades that are dealt, in the order of their tiles.
inline constexpr std::array DEAL_GRADES{CardLevel::Rare, CardLevel::Epic, CardLevel::Legendary};

/// A card that the user lacks and that could take a place in his eleven; null when there is none.
/// The rare and the legendary card strengthen his weaker suit, and the epic his stronger.
PlayerCard* DrawUserDeal(CardLevel grade, const UserState::Eleven& eleven);

/// What the computer makes a show of wanting; null when its team has all there are of the grade drawn.
const PlayerCard* DrawComputerDeal(std::span<const Player> computerTeam);

/// It keeps away from a newcomer's first matches, and from one who is losing and has never paid.
bool MayComputerDeal(const UserState& user);

/// A batsman opens and a bowler goes in last, and the weakest of that kind drops out.
void PutIntoEleven(UserState::Eleven& eleven, UserPlayerCard* bought);

}  // namespace game
