// Fills in the components of "match_up_parts.xml": a player's card, and a bowler against a pair of batsmen.
#pragma once

#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

/// A share of a contest as a whole percentage. Two players who both lack the skill are even.
int EffectivePercent(float share);

/// Its grade, shirt, number, level and name, wherever below `card` they are.
void ShowPlayerCard(Node& card, const Player& player);
/// `style` is the hand he bats or bowls with.
void ShowPlayerCard(Node& card, const Player& player, const std::string& style);

/// Answers the bowler's strength against the pair.
float ShowMatchUp(Node& half, const Player& bowler, const Player& first, const Player& second);

}  // namespace game
