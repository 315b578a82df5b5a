// What an online match needs to know, and to report, when it is a tournament's fixture.
#pragma once

#include <string>

#include "base/record.h"
#include "base/task.h"

namespace game {

enum class TournamentStage { Round, SemiFinal, Final };

/// From a room id such as "t41-S0". One that names no stage counts as the first round.
TournamentStage StageOfRoom(const std::string& roomId);

bool IsTournamentMatch();
TournamentStage CurrentStage();

/// "ROUND ONE", "SEMI FINAL" or "FINAL".
const char* NameOf(TournamentStage stage);

struct FixtureResult {
    std::string roomId;
    /// The winner, the winner's score and the loser's.
    std::string userId, userScore, opponentScore;
    std::string currentRound;
    RECORD(FixtureResult, roomId, userId, userScore, opponentScore, currentRound)
};

/// For the fixture that the user last started.
FixtureResult CurrentFixtureResult(const std::string& winnerId, const std::string& winnerScore,
                                   const std::string& loserScore);
/// A failure is logged, and the server settles the match by itself in the end.
base::Task<std::string> PostResult(const FixtureResult& result);
void PostWalkOver(const std::string& winnerId);

}  // namespace game
