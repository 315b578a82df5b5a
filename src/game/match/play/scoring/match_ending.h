// Who won a two-innings match, by how much, and who takes the award: a plain rule of the chase's end.
#pragma once

#include <optional>
#include <string>

#include "game/match/play/core/comment.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/scoring/score.h"
#include "game/records/data/team.h"

namespace game {

/// How the players leave the field.
/// How the match went for the user, as the result screen shows it.
enum class ResultForUser { Win, Loose, Tied };

enum class PlayersExitType { Neutral, BattingTeamWon, BowlingTeamWon, Rain };

struct MatchEndingInput {
    MatchResult matchResult = MatchResult::MatchTied;
    bool userBats = false;
    /// Of the chasing side.
    int runs = 0;
    int wickets = 0;
    /// The revised one after rain.
    int target = 0;
    std::string battingCountry;
    std::string fieldingCountry;
    /// Each side's top scorer, if anyone batted.
    std::optional<Score::BatsmanScore> battingTop;
    std::optional<Score::BatsmanScore> fieldingTop;
};

struct MatchEnding {
    ResultForUser result = ResultForUser::Tied;
    std::string infoText;
    std::string MOMText;
    std::optional<Comment> comment;
    /// The winner, or on a tie the side whose top scorer made more (the fielding side when level).
    bool winnerIsBatting = false;
    Team winningTeam;
    PlayersExitType exitType = PlayersExitType::Neutral;
};

/// A chase that fell short is won by the margin t - 1 - runs; one made, by ten less the wickets down.
MatchEnding DecideMatch(const MatchEndingInput& in);

}  // namespace game
