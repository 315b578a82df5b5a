// The nine leagues, and where a season's result takes a player.
// Every table has the same size, because the game pads a table without knowing its league.
#pragma once

#include <array>

#include "wire/league.h"

namespace server {

constexpr int TABLE_SIZE = 50;
constexpr int SEASON_DAYS = 7;

struct LeagueTerms {
    int promotionPlaces;
    const char* promotionKitBag;
};

constexpr std::array<LeagueTerms, wire::LEAGUE_NAMES.size()> LEAGUES = {{
    {15, "SK01"},
    {12, "SK01"},
    {10, "SK01"},
    {10, "UK01"},
    {8, "UK01"},
    {6, "UK01"},
    {5, "VK01"},
    {3, "VK01"},
    {0, "VK01"},
}};

/// `rank` counts from 1, and is 0 for a player who never came during the season.
constexpr int LeagueAfterSeason(int league, int rank, int score) {
    if (rank == 0 || rank > TABLE_SIZE - wire::RELEGATION_PLACES) return league > 0 ? league - 1 : league;
    return score > 0 && rank <= LEAGUES[league].promotionPlaces ? league + 1 : league;
}

}  // namespace server
