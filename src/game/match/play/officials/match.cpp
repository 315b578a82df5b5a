/*
 * Reads the player's last chosen team type from preferences, with "ODI" as the fallback.
 */
#include "game/match/play/officials/match.h"

#include "engine/host/preferences.h"
#include "game/records/data/game_data.h"

namespace game {

std::string Match::GetPlayerTeamType() {
    return Preferences::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
}

}  // namespace game
