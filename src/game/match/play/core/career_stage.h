// The compact texts in which a career keeps its progress, and the questions asked of them.
// A fixture is "AUS_1:ENG_2:PAK_0:" (won, lost, to play); the tournaments won are "PLC=2:WC=1".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// The list with one more win for the stage's tournament.
std::string GetTournamentsWonList(std::string_view tournamentsList, std::string_view stageId);

/// Stages are counted from 1; after the basic cycle a shorter one repeats.
std::string GetStageId(int stageNum);

bool IsTournamentStage(std::string_view stageId);
bool IsSeriesStage(std::string_view myCurStageId);

/// The matches before the first knock-out.
int GetLeagueMatchesCount(std::span<const std::string> matchTypes);

/// The type of the next match to play, or of the last when all are played; empty when the stage has none.
std::string GetTournamentMatchType(std::string_view stageId, std::string_view fixture);

bool IsTournamentComplete(std::string_view stageId, std::string_view curStageFixture,
                          std::span<const std::string> myCurStageMatchTypes);

/// Writes the result into the next match to play, or over the last when all are played.
std::string GetUpdatedResultInStageFixture(std::string_view fixture, std::string_view opponentId,
                                           std::string_view resultCode);

}  // namespace game
