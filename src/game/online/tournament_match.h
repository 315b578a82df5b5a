// What an online match needs to know, and to report, when it is a tournament's fixture.
#pragma once

#include <string>

namespace game {

enum class TournamentStage { Round, SemiFinal, Final };

/// From a room id such as "t41-S0". One that names no stage counts as the first round.
TournamentStage StageOfRoom(const std::string& roomId);

bool IsTournamentMatch();
TournamentStage CurrentStage();

/// "ROUND ONE", "SEMI FINAL" or "FINAL".
const char* NameOf(TournamentStage stage);

/// Reports the current fixture. A failure is logged, and the server settles the match by itself in the end.
void PostTournamentResult(const std::string& winnerId, const std::string& winnerScore, const std::string& loserScore);
void PostWalkOver(const std::string& winnerId);

}  // namespace game
