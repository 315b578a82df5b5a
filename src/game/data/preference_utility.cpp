/*
 * Keeps the player's stored progress: unlock lists, coins, experience, counters and tournament
 * state. Most values sit in Preferences under string keys, while coins go through MyXMLPrefs and
 * saved matches and careers have files of their own, so a full reset has to clear each store.
 * Unlock lists are kept locally as arrays of fixed length and exchanged with the server as text
 * with a semicolon after each id. The components at the end run their resets when they start.
 */
#include "game/data/preference_utility.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/data/career_state_saver.h"
#include "game/data/game_data.h"
#include "game/data/look_tables.h"
#include "game/data/match_state_saver.h"
#include "game/data/my_xml_prefs.h"
#include "game/data/prefs_state_saver.h"

namespace game {
namespace {

using namespace GameData;

/// The words that a tournament's four progress keys are made from.
struct TournamentKeys {
    // The playoffs word is not derived from the family, as some pairs break the pattern. The first
    // row gives PREFS_NEW_IPL_STARTED, PREFS_PLAYOFFS_SET, PREFS_IPL_WINNER and PREFS_IPL_RUNNER.
    const char* family;
    const char* playoffs;
};

constexpr TournamentKeys TOURNAMENTS[] = {
    {"IPL", "PLAYOFFS"},
    {"PPL", "PPL_PLAYOFFS"},
    {"BSL", "BSL_PLAYOFFS"},
    {"APL", "APL_PLAYOFFS"},
    {"COF", "COF_PLAYOFFS"},
    {"ASIA_CUP", "ASIA_CUP_PLAYOFFS"},
    {"WORLD_CUP_50", "WORLD_CUP_50_PLAYOFFS"},
    {"WORLD_CUP_20", "WORLD_CUP_20_PLAYOFFS"},
    {"ODIS", "ODIS_PLAYOFFS"},
    {"AUCTION_IPL", "AUCTION_PLAYOFFS"},
    {"NEWWORLDCUP50", "NEWWORLDCUP50_PLAYOFFS"},
};

// An unlock list has a slot for everything that can be unlocked, and is packed from the first.

void StoreStadiums(std::vector<std::string> ids) {
    // The resize pads a short list with empty strings and cuts a long one, so the stored length
    // matches the stadium table.
    ids.resize(intl_stadiumsdata.size());
    Preferences::SetStringArray(PREFS_STADIUMS_UNLOCKSTATUS, ids);
}

void StoreTournaments(std::vector<std::string> ids) {
    ids.resize(KVR_TOURNAMENT_FORMAT_IDS.size());
    Preferences::SetStringArray(PREFS_TOURNAMENTS_UNLOCKSTATUS, ids);
}

std::vector<std::string> FromServerForm(const char* key) {
    std::vector<std::string> ids = Split(Preferences::GetString(key), ";");
    // The server's text ends in a semicolon, and the empty piece after it is dropped here: "3;7;"
    // gives 3 and 7. Text without that last semicolon would lose a real id.
    ids.pop_back();
    return ids;
}

std::string InServerForm(const char* key) {
    std::string text;
    for (const std::string& id : Preferences::GetStringArray(key)) {
        // Empty slots are padding and are left out, so 3, 7 and two blanks become "3;7;".
        if (!id.empty()) text += id + ';';
    }
    return text;
}

void AddTo(const char* key, int amount) {
    Preferences::SetInt(key, Preferences::GetInt(key) + amount);
}

}  // namespace

namespace PreferenceUtility {

void ResetAllPrefsOnLoginAfterGuest() {
    // The wipe has to come first, or it would take the defaults written below with it.
    Preferences::DeleteAll();
    MyXMLPrefs().DeleteFile();
    ClearAllXMLStates();
    Preferences::SetInt(PREFS_TOTAL_ENERGY, TOTAL_ENERGY_BARS);
    Preferences::SetInt(PREFS_EULA_FIRST_TIME, 1);
    ResetAllStadiums();
    ResetAllTournaments();
}

void ClearAllXMLStates() {
    MatchStateSaver().DeleteFile();
    CareerStateSaver().DeleteFile();
    PrefsStateSaver().DeleteFile();
    for (const auto& [family, playoffs] : TOURNAMENTS) {
        Preferences::SetInt(fmt::format("PREFS_NEW_{}_STARTED", family), 0);
        Preferences::SetInt(fmt::format("PREFS_{}_SET", playoffs), 0);
        Preferences::SetString(fmt::format("PREFS_{}_WINNER", family), "");
        Preferences::SetString(fmt::format("PREFS_{}_RUNNER", family), "");
    }
    // These three keys don't fit the pattern of the table, so they are cleared by name.
    for (const char* key : {"PREFS_ODIS_CMN", "PREFS_ODIS_PW", "PREFS_ODIS_OW"}) Preferences::SetInt(key, 0);
    Preferences::SetString("PREFS_AUCTION_IPL_PLAYER_TEAM", "");
}

void ResetAllStadiums() {
    StoreStadiums({FREE_STADIUM_ID});
}
void ResetAllTournaments() {
    StoreTournaments({});
}

void UnlockAllStadiums() {
    std::vector<std::string> ids;
    for (const auto& [id, name] : intl_stadiumsdata) ids.push_back(id);
    StoreStadiums(ids);
}

void SetUnlockStadiumsToLocalPrefs() {
    std::vector<std::string> ids = FromServerForm(S_UNLOCKED_STADIUM_IDS);
    // Taking the free stadium out before putting it in front leaves it in the list exactly once,
    // whether or not the server sent it. Being first, it also can't be cut off by the resize.
    std::erase(ids, FREE_STADIUM_ID);
    ids.insert(ids.begin(), FREE_STADIUM_ID);
    StoreStadiums(ids);
}

void SetUnlockedTournamentsToLocalPrefs() {
    StoreTournaments(FromServerForm(S_UNLOCKED_FORMAT_IDS));
}
std::string GetUnlockedStadiumIdsInServerFormat() {
    return InServerForm(PREFS_STADIUMS_UNLOCKSTATUS);
}
std::string GetUnlockedTournamentIdsInServerFormat() {
    return InServerForm(PREFS_TOURNAMENTS_UNLOCKSTATUS);
}

int GetCurrentCoins() {
    return MyXMLPrefs().GetPrefsCoins();
}
void AddCoins(int coins) {
    MyXMLPrefs().AddCoins(coins);
}
void DeductCoins(int coins) {
    MyXMLPrefs().DeductCoins(coins);
}

void AddXPs(int xps) {
    AddTo(S_PREFS_TOTAL_XPS, xps);
    // The level is stored apart from the total and has to be worked out again after each change,
    // also when points are taken away.
    SetCurrentXPLevel();
}
void DeductXPs(int xps) {
    AddXPs(-xps);
}
void SetCurrentXPLevel() {
    // The fraction is dropped: a total of 2.5 times LEVEL_UP_POINTS is level 2.
    Preferences::SetInt(PREFS_XP_LEVEL, Preferences::GetInt(S_PREFS_TOTAL_XPS) / LEVEL_UP_POINTS);
}
int GetCurXPLevel() {
    return Preferences::GetInt(PREFS_XP_LEVEL);
}

void IncrementRewardVideoCount() {
    AddTo(S_REWARDED_ADS_WATCHED, 1);
}
void IncrementInterstiialAdCount() {
    AddTo(S_INTERSTITIAL_ADS_SHOWN, 1);
}
int GetTotalFours() {
    return Preferences::GetInt(S_FOURS);
}
int GetTotalSixes() {
    return Preferences::GetInt(S_SIXERS);
}

}  // namespace PreferenceUtility

void KVRGamePrefs::OnStart() {
    constexpr const char* FIRST_STADIUM_ID = "1";
    // The flag lives in Preferences too, so a DeleteAll removes it and the next start seeds the
    // stadium list again.
    if (Preferences::GetInt(PREFS_FRESH_INSTALL) != 0) return;
    StoreStadiums({FIRST_STADIUM_ID});
    Preferences::SetInt(PREFS_FRESH_INSTALL, 1);
}

void ResetSessionPrefs::OnStart() {
    Preferences::SetInt(PREFS_UPDATE_LATER, 0);
    Preferences::SetInt("PREFS_SPL_OFFER_SHOWN", 0);
    Preferences::SetString("PREFS_AD_DATA", "");
}

// Starting this component in a scene is enough to wipe the preferences; it does not delete the XML
// files.
void DelAll::OnStart() {
    Preferences::DeleteAll();
}

}  // namespace game
