// The two squads of a match, made from cards: the user's from the save file or the franchise league, the
// opponent's from what the matchmaking scene stored. What a peer sent is checked here before it is fielded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/records/data/cards.h"
#include "game/records/data/opponent_teams.h"
#include "game/records/data/team.h"

namespace game {

inline constexpr const char* USER_TEAM_ID = "IND";
inline constexpr const char* OPPONENT_TEAM_ID = "AUS";

/// The opponent's eleven as card names and levels, in batting order.
using Lineup = std::vector<OppoFinalTeam_KVRLive>;

Player PlayerFromCard(const PlayerCard& card, int level, int battingOrder, const std::string& teamId);

std::vector<Player> LoadPlayerTeamData();

/// By the stored match format: the human's published squad, or a computer team.
Lineup LoadOpponentLineup();
/// Falls back to the computer's when the squad is missing or is not eleven distinct cards at possible
/// levels, or when the opponent's jersey is not a listed one.
Lineup LoadRealOppoTeam();
Lineup LoadAITeams();

/// Stores the franchise squad of that jersey under MP_OPPO_SQUAD. False for a jersey that no franchise wears.
bool LoadAIIPLTeamBasedOnJersey(const std::string& jerseyID);

/// The lineup's players, the first as captain, with the cards of a rematch deal swapped in.
std::vector<Player> LoadOppoTeamData(const Lineup& lineup);

/// A bought batsman opens and captains in place of the weakest batsman; a bought bowler ends the order in
/// place of the weakest bowler.
void SwapInPurchasedPlayer(std::vector<Player>& eleven, Player purchased);

/// Each of the eleven whom `other` fields too gives his place, level and captaincy to the first card of his
/// role, and of his grade where one is free, that neither side fields.
void KeepOutOfTheOtherSide(std::vector<Player>& eleven, const std::vector<Player>& other);

}  // namespace game
