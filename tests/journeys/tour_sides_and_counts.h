// What the tour checks on every screen and on the sides of a match: a count never reads below zero, and two
// sides never wear one kit.
#pragma once

#include <string_view>
#include <vector>

#include "journeys/game.h"

namespace journeys {

/// Fails on an amount (a wallet's pill, a prize, a pot) that reads below zero.
void ExpectNoCountBelowZero(const std::vector<SeenWidget>& widgets, std::string_view name);

/// Fails on two kits that can meet in a duel and that a player could not tell apart, as the game has them
/// baked: any two jerseys of the catalogue (the user's against a human's or the computer's), and any two of
/// the franchises' (in a league match). One pairing on a screen is only the one that the seed dealt.
void ExpectEveryTwoKitsThatMeetApart();

}  // namespace journeys
