/*
 * Prepares a match by writing its conditions and the room's terms to the preferences, and answers
 * questions about mode, fee and squad. Conditions are drawn or checked first and then stored.
 * CurrentPlayRoomIndex must be set before StoreRoomTerms, and that must run before the entry fee
 * is read or paid, because the fee comes from the preferences and not from the room.
 */
#include "game/player/online/lobby/match_preferences.h"

#include "base/json.h"
#include "engine/host/preferences.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/offer_agent_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/save_file.h"
#include "game/records/online/dice.h"

namespace game {
namespace {

using namespace GameData;

constexpr std::array STADIUM_IDS{"4", "22", "5", "18", "11", "20", "21"};
constexpr int MOST_OVERS = 5;

}  // namespace

MatchConditions MatchConditions::Draw() {
    return {Random().Pick(STADIUM_IDS), Chance(60) ? PITCH_DEAD : PITCH_DUSTY, Between(TIME_DAY, TIME_DUSK)};
}

MatchConditions MatchConditions::Checked() const {
    // Starts from the defaults and judges each value alone: a pitch out of range falls back to 1,
    // while a known stadium beside it is kept.
    MatchConditions checked;
    if (std::ranges::count(STADIUM_IDS, stadium) > 0) checked.stadium = stadium;
    if (pitch >= PITCH_GREEN && pitch <= PITCH_COMMON) checked.pitch = pitch;
    if (matchTime >= TIME_DAY && matchTime <= TIME_DUSK) checked.matchTime = matchTime;
    return checked;
}

void MatchConditions::Store() const {
    Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM, "WI");
    Preferences::SetInt(PREFS_MATCH_DIFFICULTY, DIFF_MEDIUM);
    Preferences::SetString(PREFS_SELECTED_STADIUM, stadium);
    Preferences::SetInt(PREFS_PITCH_TYPE, pitch);
    Preferences::SetInt(PREFS_MATCH_TIME, matchTime);
}

bool IsLeagueMode() {
    return Preferences::GetInt(PREFS_KVR_NEW_MODE_IPL) == 1;
}

bool IsAgainstHuman() {
    // A format that was never set reads as QUICK_MATCH, so not as a human opponent.
    return Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH) == MULTIPLAYER_SCORE;
}

bool IsFriendMatch() {
    return !friendsRoomName.empty();
}

const RoomInfo& CurrentRoom() {
    return CardBankManager::Instance->allRoomsData.roomInfos.at(
        UserDeckManager::Instance->CurrentPlayRoomIndex);
}

int EntryFee() {
    return Preferences::GetInt(S_PREFS_TOTAL_COINS_ENTRYFEE);
}

void PayEntryFee() {
    UserDeckManager::Instance->ReduceCoins(EntryFee());
    OfferAgentManager::Instance->UpdateCoinSunk(EntryFee(), "EntryFee", "MultiplayerMatch");
}

std::string PublicSquadText() {
    // Read from the save file, not from the live state, so changes that aren't saved yet are not
    // in it.
    const std::optional<UserPlayerCardSaveDataV2> save = ReadSaveFile();
    return save ? JsonText({{"publicData", ToJson(save->publicData)}}) : "";
}

std::string UserJerseyId() {
    if (IsLeagueMode()) return CardBankManager::Instance->IPL_PlayerSelectedTeam.jerseyid;
    // Outside league mode a jersey must be worn. MendSquad sees to that when a save with cards is
    // loaded.
    return UserDeckManager::Instance->startingJerseyCard->myCard.jersey_texture_id;
}

void StoreRoomTerms() {
    UserDeckManager& deck = *UserDeckManager::Instance;
    const int index = deck.CurrentPlayRoomIndex;
    // Throws on an unknown index before any preference is written.
    const RoomInfo& room = CurrentRoom();
    Preferences::SetInt(str_KVRLive_LastRoomPlayed, index);
    Preferences::SetInt(S_PREFS_TOTAL_COINS_ENTRYFEE, room.entryFee);
    Preferences::SetInt(S_PREFS_TOTAL_TROPHY_WINVALUE, room.winTrophyAmt);
    Preferences::SetInt(S_PREFS_TOTAL_TROPHY_LOSSVALUE, room.loseTrophyAmt);
    Preferences::SetInt(S_PREFS_TOTAL_COINS_WINVALUE, room.winAmount);

    // Both 0 and 8 overs become 5, while 3 stays 3. A user's very first match lasts one over
    // whatever the room says.
    const int overs = room.overs >= 1 && room.overs <= MOST_OVERS ? room.overs : MOST_OVERS;
    Preferences::SetInt(PREFS_MATCH_OVERS, deck.TotalMatches == 0 ? 1 : overs);
    while (std::ssize(deck.userStadiumDatas) <= index) deck.userStadiumDatas.push_back({.isUnlocked = 1});
}

}  // namespace game
