// What the tour checks on every screen and on the sides of a match: a count never reads below zero, and two
// sides never wear one kit.
#pragma once

#include <string_view>
#include <vector>

#include "journeys/game.h"

namespace journeys {

/// Fails on an amount (a wallet's pill, a prize, a pot) that reads below zero.
void ExpectNoCountBelowZero(const std::vector<SeenWidget>& widgets, std::string_view name);

}  // namespace journeys
