// Which cards a rematch offers each side, and where a bought one goes in the eleven.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/team.h"

namespace game {

/// The grades that are dealt, in the order of their tiles.
inline constexpr std::array DEAL_GRADES{CardLevel::Rare, CardLevel::Epic, CardLevel::Legendary};

/// A card that the user lacks and that could take a place in his eleven; null when there is none.
/// The rare and the legendary card strengthen his weaker suit, and the epic his stronger.
PlayerCard* DrawUserDeal(CardLevel grade, const UserState::Eleven& eleven);

/// The grade of the quick deal for a team of this strength: "t0/t1/t2/t3" deals a common card below t0, a
/// rare below t1, an epic below t2 and a legendary below t3; from t3 on, or with a range that does not read,
/// there is no deal.
std::optional<CardLevel> QuickDealGrade(int teamStrength, std::string_view thresholds);

/// The sum of the levels of the whole eleven.
int TeamStrengthOf(const UserState::Eleven& eleven);

/// The quick deal's card: the batsmen's when they are no stronger than the bowlers, the other suit when
/// `flipped`. Null when the user already has every card of the grade for that suit.
PlayerCard* DrawQuickDeal(CardLevel grade, const UserState::Eleven& eleven, bool flipped);

/// What the computer makes a show of wanting; null when its team has all there are of the grade drawn.
const PlayerCard* DrawComputerDeal(std::span<const Player> computerTeam);

/// It keeps away from a newcomer's first matches, and from one who is losing and has never paid.
bool MayComputerDeal(const UserState& user);

/// A batsman opens and a bowler goes in last, and the weakest of that kind drops out.
void PutIntoEleven(UserState::Eleven& eleven, UserPlayerCard* bought);

}  // namespace game
