#include "game/screens/offline/offline_road.h"

#include <map>

#include "engine/host/preferences.h"
#include "game/match/play/duel/opponent_profile.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/offline_setup_rules.h"

namespace game::offline {

using engine::Preferences;

using namespace GameData;

void StoreMatchChoice(const MatchChoice& choice) {
    Preferences::SetInt(PREFS_MATCH_FORMAT, choice.format);
    Preferences::SetString(PREFS_LAST_SEL_PLAYER_TEAM_TYPE, choice.playerTeamType);
    Preferences::SetString(PREFS_LAST_SEL_PLAYER_TEAM, choice.playerTeamId);
    Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, choice.opponentTeamType);
    Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM, choice.opponentTeamId);
    Preferences::SetInt(PREFS_MATCH_DIFFICULTY, choice.difficulty);
    Preferences::SetInt(PREFS_MATCH_OVERS, choice.overs);
}

std::string FlagOfTeam(const std::string& teamId) {
    static const std::map<std::string, const char*, std::less<>> FLAGS = {
        {"AFG", "AF"}, {"AUS", "AU"}, {"BAN", "BD"}, {"CAN", "CA"}, {"ENG", "GB"},
        {"IND", "IN"}, {"IRE", "IE"}, {"KEN", "KE"}, {"NED", "NL"}, {"NEP", "NP"},
        {"NZ", "NZ"},  {"PAK", "PK"}, {"HK", "HK"},  {"RSA", "ZA"}, {"SL", "LK"},
        {"UAE", "AE"}, {"USA", "US"}, {"ZIM", "ZW"}, {"WI", "TT"},  {"SCO", "GB"},
    };
    const auto flag = FLAGS.find(teamId);
    return KnownFlagOrGlobe(flag == FLAGS.end() ? "GO" : flag->second);
}

void StoreMatchTerms(const Team& opponentTeam) {
    // A computer team in its own default kit, not the dress of the last live opponent.
    OpponentProfile opponent{.name = opponentTeam.name, .flag = FlagOfTeam(opponentTeam.id)};
    opponent.MakeSafe();
    opponent.Store();
    Preferences::SetString(MP_OPPO_SQUAD, "");
    Preferences::SetString(MP_OPPO_COINS, "0");
    Preferences::SetString(MP_OPPO_CURRENTSTADIUM_TROPHY, "0");

    // The offline match neither takes nor pays the live game's coins and trophies.
    friendsRoomName.clear();
    Preferences::SetInt(S_PREFS_TOTAL_COINS_ENTRYFEE, 0);
    Preferences::SetInt(S_PREFS_TOTAL_COINS_WINVALUE, 0);
    Preferences::SetInt(S_PREFS_TOTAL_TROPHY_WINVALUE, 0);
    Preferences::SetInt(S_PREFS_TOTAL_TROPHY_LOSSVALUE, 0);

    // The match loader picks the ground by the room last played; the match names the stadium rented.
    const std::string stadium = Preferences::GetString(PREFS_SELECTED_STADIUM, FREE_STADIUM_ID);
    const int ground = GroundOf(stadium);
    if (ground >= 0) Preferences::SetInt(str_KVRLive_LastRoomPlayed, ground);
    Preferences::SetString(PREFS_DUEL_STADIUM, StadiumTitle(stadium));
}

}  // namespace game::offline
