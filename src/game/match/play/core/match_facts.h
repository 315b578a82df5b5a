// What the show reads of the match: the match manager keeps its own state in this value, so that the show
// reads the match as it stands and never asks the match manager's object.
#pragma once

#include <string>

#include "game/match/play/core/match_types.h"

namespace game {

struct MatchFacts {
    /// One of `GameData`'s formats.
    int matchFormat = 1;
    int totalOvers = 1;
    std::string playerTeamId;
    std::string oppoTeamId;

    GameStatus gameStatus = GameStatus::GameNotStarted;
    MatchInnings innings = MatchInnings::First;
    /// What the user's side is doing in this innings.
    TeamRole playerTeam = TeamRole::Batting;
    /// The ball so far.
    BallState state = BallState::Ready;

    /// The duel, against a human or the computer.
    bool IsMultiplayerMode() const;
    bool IsPlayerTeamBatting() const { return playerTeam == TeamRole::Batting; }
    bool IsPlayerTeamBowling() const { return playerTeam == TeamRole::Bowling; }
    bool IsAITeamBatting() const { return IsPlayerTeamBowling(); }
};

}  // namespace game
