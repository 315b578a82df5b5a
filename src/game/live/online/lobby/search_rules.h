// Whom a player should meet: when the computer stands in, and which rooms a search for a human accepts.
#pragma once

#include <optional>
#include <string>

#include "game/player/online/tournament_match.h"
#include "game/records/data/computer_opponent.h"
#include "game/records/data/store_card_data.h"
#include "game/records/online/dice.h"

namespace game {

/// How the user is doing in the room of this match.
struct RoomStanding {
    int totalMatches = 0;
    int trophies = 0;
    /// The sum of the eleven's card levels.
    int strength = 0;
    /// None while the user has no record in this room.
    std::optional<int> winStreak;
    /// Null when the configuration says nothing about this room.
    const MatchMakingControllerV1* controller = nullptr;

    bool IsUnderStrength() const { return controller && strength < controller->MinPlayerStrength; }
    /// The length that counts as too long is drawn afresh each time, so that no player can learn it.
    bool IsOnLongStreak() const;
};

struct SearchPlan {
    /// When to bring the computer on; none to search for a human first.
    std::optional<IntRange> computerAfterSeconds;
    /// None to leave it as it is.
    std::optional<AI_DIFFICULTY> difficulty;
};

SearchPlan PlanSearch(const RoomStanding& user, bool isComputerForced);

/// Streaky winners, and after ten matches those who are too weak for the room, are sent up a class.
bool ShouldWidenSearch(const RoomStanding& user);

std::string RoomFilter(const RoomStanding& user, PLAYER_CATEGORY category, bool widened,
                       const std::string& dataVersion);

/// Players with different catalogues must never meet.
std::string DataVersionText(float catalogueVersion);

/// The chance that a tournament's computer opponent plays to win in the stage that the room's id names by
/// the first letter of its second part ("t41-S0"); none when that letter names no stage.
std::optional<int> ComputerWinPercent(const AiForTournamentsData& odds, const std::string& roomId);

/// `winPercent` is the chance that a tournament's computer opponent plays to win.
AI_DIFFICULTY TournamentDifficulty(TournamentStage stage, int winPercent);

}  // namespace game
