// The repairs of a squad's captain and keeper, recorded as the user's side's.
#include "engine/host/preferences.h"
#include "game/match/play/core/squad_roles.h"
#include "game/match/play/innings/match_manager.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

// The career player's place in the order, used by both duplicate repairs; 1 when none is stored.
int CareerBattingPos() {
    return Preferences::GetInt(GameData::S_MYCAREER_BATTINGPOS, 1);
}

}  // namespace

// Returns the caller's own vector, not a copy. The captain is recorded as the user's, so passing
// the opponent's squad would overwrite the user's captain.
std::vector<Player>& MatchManager::RemoveDuplicateCaptains(std::vector<Player>& teamSquad,
                                                           bool isMyCareerPlayerCaptain) {
    if (const auto captain =
            RemoveDuplicateRole(teamSquad, SquadRole::Captain, isMyCareerPlayerCaptain, CareerBattingPos()))
        gamePlayers->SetPlayerTeamCaptain(*captain);
    return teamSquad;
}

std::vector<Player>& MatchManager::RemoveDuplicateKeepers(std::vector<Player>& teamSquad,
                                                          bool isMyCareerPlayerKeeper) {
    // An empty result means there is no keeper to record, and the one recorded earlier stays.
    if (const auto keeper =
            RemoveDuplicateRole(teamSquad, SquadRole::Keeper, isMyCareerPlayerKeeper, CareerBattingPos()))
        gamePlayers->SetPlayerTeamWicketKeeper(*keeper);
    return teamSquad;
}

std::vector<Player>& MatchManager::AssignRandomCaptain(std::vector<Player>& teamSquad) {
    // The choice is left to AssignRole; gamePlayers changes only when it returns a player.
    if (const auto captain = AssignRole(teamSquad, SquadRole::Captain))
        gamePlayers->SetPlayerTeamCaptain(*captain);
    return teamSquad;
}

std::vector<Player>& MatchManager::AssignRandomKeeper(std::vector<Player>& teamSquad) {
    // As with the captain, no player returned means no change to the record.
    if (const auto keeper = AssignRole(teamSquad, SquadRole::Keeper))
        gamePlayers->SetPlayerTeamWicketKeeper(*keeper);
    return teamSquad;
}

}  // namespace game
