// What the user's team did in a two-innings match, and its place in the lifetime statistics.
// The duel keeps its own statistics in the save document instead.
#pragma once

#include <string>

namespace game {

class Score;

enum class MatchVerdict { Win, Loose, Tied };

/// A tie keeps the earlier player.
struct MatchStatistics {
    int playerTeamRunsScore = 0;
    int playerTeamBallsFaced = 0;
    int playerTeamFoursHit = 0;
    int playerTeamSixersHit = 0;
    int playerTeamFifties = 0;
    int playerTeamHundreds = 0;
    int playerTeamDoubleHundreds = 0;
    int playerTeamBallsBowled = 0;
    int playerTeamWicketsTaken = 0;
    int playerTeamMaidenOversCount = 0;
    int playerTeamHighestScore = 0;
    int playerTeamHighestScorerId = 0;
    int opponentTeamHighestScore = 0;
    int opponentTeamHighestScorerId = 0;
    int playerTeamHighestWickets = 0;
    int playerTeamHighestWicketsTakerId = 0;
    int opponentTeamHighestWickets = 0;
    int opponentTeamHighestWicketsTakerId = 0;
};

MatchStatistics SumUpMatch(const Score& score, const std::string& playerTeamId);

void AddToLifetimeStatistics(const MatchStatistics& match, MatchVerdict verdict, int matchFormat);

/// From the fifty, the hundred and so on until a six past it.
bool IsReachedHalfCentury(int strikerRuns);

/// An over that is going well enough for a look at the dugout.
bool IsDugoutScenario(int ballsOfOver, int runsOfOver);

}  // namespace game
