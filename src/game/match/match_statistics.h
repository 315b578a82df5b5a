// What the user's team did in a two-innings match, and its place in the lifetime statistics.
// The duel keeps its own statistics in the save document instead.
#pragma once

#include <string>

namespace game {

class Score;

enum class MatchVerdict { Win, Loose, Tied };

struct MatchStatistics {
    /// A tie keeps the earlier player.
    struct Best {
        int figure = 0;
        int playerId = 0;
    };

    struct SideBests {
        Best score;
        Best wickets;
    };

    int runs = 0;
    int ballsFaced = 0;
    int fours = 0;
    int sixers = 0;
    int fifties = 0;
    int hundreds = 0;
    int doubleHundreds = 0;
    int ballsBowled = 0;
    int wicketsTaken = 0;
    int maidenOvers = 0;
    SideBests player;
    SideBests opponent;
};

MatchStatistics SumUpMatch(const Score& score, const std::string& playerTeamId);

void AddToLifetimeStatistics(const MatchStatistics& match, MatchVerdict verdict, int matchFormat);

/// From the fifty, the hundred and so on until a six past it.
bool IsReachedHalfCentury(int strikerRuns);

/// An over that is going well enough for a look at the dugout.
bool IsDugoutScenario(int ballsOfOver, int runsOfOver);

}  // namespace game
