/*
 * Groups the writes that have to stay together when preferences and state files are reset, unlock
 * lists are stored, or coins and experience change. Unlock lists pass through StoreStadiums and
 * StoreTournaments, which give them a fixed length, and two converters translate between that
 * padded array and the server's text. Coins live in MyXMLPrefs, whereas experience, its level and
 * the counters are plain Preferences keys. A full reset deletes first and writes its defaults
 * afterwards.
 */
#include "game/match/play/scoring/preference_utility.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/data/career_state_saver.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/prefs_state_saver.h"

namespace game {
namespace {

using namespace GameData;

/// The four progress keys of one offline tournament.
struct TournamentKeys {
    // The first two keys hold integers and are reset to 0; the last two hold strings and are reset
    // to empty.
    const char* started;
    const char* playoffsSet;
    const char* winner;
    const char* runner;
};

// ClearAllXMLStates walks this table, so a tournament without a row here keeps its progress
// through a reset. All four columns have the same type, so the compiler does not notice two keys
// in the wrong order.
constexpr TournamentKeys TOURNAMENTS[] = {
    {PREFS_NEW_IPL_STARTED, PREFS_PLAYOFFS_SET, PREFS_IPL_WINNER, PREFS_IPL_RUNNER},
    {PREFS_NEW_PPL_STARTED, PREFS_PPL_PLAYOFFS_SET, PREFS_PPL_WINNER, PREFS_PPL_RUNNER},
    {PREFS_NEW_BSL_STARTED, PREFS_BSL_PLAYOFFS_SET, PREFS_BSL_WINNER, PREFS_BSL_RUNNER},
    {PREFS_NEW_APL_STARTED, PREFS_APL_PLAYOFFS_SET, PREFS_APL_WINNER, PREFS_APL_RUNNER},
    {PREFS_NEW_COF_STARTED, PREFS_COF_PLAYOFFS_SET, PREFS_COF_WINNER, PREFS_COF_RUNNER},
    {PREFS_NEW_ASIA_CUP_STARTED, PREFS_ASIA_CUP_PLAYOFFS_SET, PREFS_ASIA_CUP_WINNER, PREFS_ASIA_CUP_RUNNER},
    {PREFS_NEW_WORLD_CUP_50_STARTED, PREFS_WORLD_CUP_50_PLAYOFFS_SET, PREFS_WORLD_CUP_50_WINNER,
     PREFS_WORLD_CUP_50_RUNNER},
    {PREFS_NEW_WORLD_CUP_20_STARTED, PREFS_WORLD_CUP_20_PLAYOFFS_SET, PREFS_WORLD_CUP_20_WINNER,
     PREFS_WORLD_CUP_20_RUNNER},
    {PREFS_NEW_ODIS_STARTED, PREFS_ODIS_PLAYOFFS_SET, PREFS_ODIS_WINNER, PREFS_ODIS_RUNNER},
    {PREFS_NEW_AUCTION_IPL_STARTED, PREFS_AUCTION_PLAYOFFS_SET, PREFS_AUCTION_IPL_WINNER,
     PREFS_AUCTION_IPL_RUNNER},
    {PREFS_NEW_NEWWORLDCUP50_STARTED, PREFS_NEWWORLDCUP50_PLAYOFFS_SET, PREFS_NEWWORLDCUP50_WINNER,
     PREFS_NEWWORLDCUP50_RUNNER},
};

// An unlock list has a slot for everything that can be unlocked, and is packed from the first.

void StoreStadiums(std::vector<std::string> ids) {
    // Pads a short list with empty strings and cuts a long one at the end. The list was passed by
    // value, so the caller's own copy keeps its length.
    ids.resize(intl_stadiumsdata.size());
    Preferences::SetStringArray(PREFS_STADIUMS_UNLOCKSTATUS, ids);
}

void StoreTournaments(std::vector<std::string> ids) {
    ids.resize(KVR_TOURNAMENT_FORMAT_IDS.size());
    Preferences::SetStringArray(PREFS_TOURNAMENTS_UNLOCKSTATUS, ids);
}

// The last piece of the split is dropped unseen, so the text has to end in ";": from "3;7" the 7
// would be lost.
std::vector<std::string> FromServerForm(const char* key) {
    std::vector<std::string> ids = Split(Preferences::GetString(key), ";");
    ids.pop_back();
    return ids;
}

std::string InServerForm(const char* key) {
    std::string text;
    for (const std::string& id : Preferences::GetStringArray(key)) {
        // Skips the padding of the stored array, so the slots "3", "7" and "" become "3;7;".
        if (!id.empty()) text += id + ';';
    }
    return text;
}

void AddTo(const char* key, int amount) {
    Preferences::SetInt(key, Preferences::GetInt(key) + amount);
}

}  // namespace

namespace PreferenceUtility {

// DeleteAll has to come first, since it would wipe the defaults written below. It also removes the
// PREFS_FRESH_INSTALL mark, so KVRGamePrefs treats its next start as the first one and stores its
// own stadium list again. Unlike ClearAllXMLStates alone, this deletes the coin store too.
void ResetAllPrefsOnLoginAfterGuest() {
    Preferences::DeleteAll();
    MyXMLPrefs().DeleteFile();
    ClearAllXMLStates();
    Preferences::SetInt(PREFS_TOTAL_ENERGY, TOTAL_ENERGY_BARS);
    Preferences::SetInt(PREFS_EULA_FIRST_TIME, 1);
    ResetAllStadiums();
    ResetAllTournaments();
}

// Also works without a preceding DeleteAll, which is why the tournament keys are reset one by one;
// preferences outside these groups, such as experience and the unlock lists, are kept.
void ClearAllXMLStates() {
    MatchStateSaver().DeleteFile();
    CareerStateSaver().DeleteFile();
    PrefsStateSaver().DeleteFile();
    for (const TournamentKeys& tournament : TOURNAMENTS) {
        Preferences::SetInt(tournament.started, 0);
        Preferences::SetInt(tournament.playoffsSet, 0);
        Preferences::SetString(tournament.winner, "");
        Preferences::SetString(tournament.runner, "");
    }
    // The ODI series' own counters, and the team the user took into the auction league
    for (const char* key : {PREFS_ODIS_CMN, PREFS_ODIS_PW, PREFS_ODIS_OW}) Preferences::SetInt(key, 0);
    Preferences::SetString(PREFS_AUCTION_IPL_PLAYER_TEAM, "");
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
    // Removing the free stadium before putting it in front leaves it in the list exactly once,
    // whether or not the server sent it. At the front it also escapes the cut that StoreStadiums
    // makes at the end of a long list.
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

// The level is stored separately from the total, so both are updated together here. Code that
// writes the total by another route has to call SetCurrentXPLevel itself, or GetCurXPLevel keeps
// returning the old level.
void AddXPs(int xps) {
    AddTo(S_PREFS_TOTAL_XPS, xps);
    SetCurrentXPLevel();
}
// Goes through AddXPs with the sign turned, so the level can fall as well. The total is not held
// at 0.
void DeductXPs(int xps) {
    AddXPs(-xps);
}
void SetCurrentXPLevel() {
    // Integer division drops the part of a level not yet completed: if a level took 100 points, a
    // total of 250 would give level 2.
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
    // The member keeps the value read before the mark is set, so it stays 0 for the whole life of
    // the component on a first start. On later starts the early return protects the stadiums
    // unlocked since.
    IsFreshInstall = Preferences::GetInt(PREFS_FRESH_INSTALL);
    if (IsFreshInstall != 0) return;
    StoreStadiums({FIRST_STADIUM_ID});
    Preferences::SetInt(PREFS_FRESH_INSTALL, 1);
}

void ResetSessionPrefs::OnStart() {
    Preferences::SetInt(PREFS_UPDATE_LATER, 0);
    Preferences::SetInt("PREFS_SPL_OFFER_SHOWN", 0);
    Preferences::SetString("PREFS_AD_DATA", "");
}

void DelAll::OnStart() {
    Preferences::DeleteAll();
}

}  // namespace game
