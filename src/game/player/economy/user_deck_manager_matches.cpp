// Entering an online match, and what its result is worth.
#include "engine/host/preferences.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/preference_keys.h"

namespace game {
namespace {

constexpr int FIRST_RUN_MATCHES = 2;

// Gives null for an index outside the list, so callers can treat an unknown room as a case of its
// own. The pointer holds only until the vector grows.
template <class Entry>
Entry* EntryAt(std::vector<Entry>& byRoom, int room) {
    return room >= 0 && room < std::ssize(byRoom) ? &byRoom[room] : nullptr;
}

}  // namespace

void UserDeckManager::GameStartingInRoomIndex(int roomIndex, bool isAgainstFbFriend,
                                              const std::string& friendId) {
    CurrentPlayRoomIndex = roomIndex;
    Preferences::SetString(GameData::PREFS_DUEL_STADIUM, "");
    isInGame = true;
    isFbGame = isAgainstFbFriend;
    // The id of an earlier friend stays in place otherwise; ApplyWin looks at isFbGame before it
    // is used.
    if (isFbGame) CurrentFbOpponentId = friendId;
}

void UserDeckManager::EnteringTournamentGame(const std::string& tournamentId, const std::string& round,
                                             const std::string& roomName, int roomIndex,
                                             const std::string& opponentId, int leagueId) {
    TournamentId = tournamentId;
    CurrentRound = round;
    // StageOfRoom later reads the stage of the tournament out of this name.
    TourneyRoomId = roomName;
    CurrentPlayRoomIndex = roomIndex;
    Preferences::SetString(GameData::PREFS_DUEL_STADIUM, "");
    CurrentTournamentOpponentId = opponentId;
    TournamentLeagueID = leagueId;
    isFbGame = false;
    isInTourneyGame = true;
    isFbGame = false;
    isInGame = true;
}

void UserDeckManager::MatchLose(int score) {
    matchScore = score;
    isWin = false;
}

void UserDeckManager::MatchWin(int score) {
    matchScore = score;
    isWin = true;
    // One win moves the first run on by one step at most. The first win starts the second step,
    // and a later win ends it once TotalMatches is 3 or more.
    if (startWithFtue) {
        startWithFtue = false;
        startWithFtue2 = true;
        Preferences::SetInt(GameData::PLAYER_PRESENT, GameData::IN_FIRST_RUN);
    } else if (startWithFtue2 && TotalMatches > FIRST_RUN_MATCHES) {
        startWithFtue2 = false;
        Preferences::SetInt(GameData::PLAYER_PRESENT, GameData::PAST_FIRST_RUN);
    }
}

void UserDeckManager::MatchCompletedFromRoomId(bool won, int score) {
    const RoomInfo* room = EntryAt(CardBankManager::Instance->allRoomsData.roomInfos, CurrentPlayRoomIndex);
    // A match in an unknown room still counts in the statistics, but brings no coins, trophies or
    // bag.
    if (!room) return MatchCompleted(won, score, 0);

    if (UserStadiumData* record = EntryAt(userStadiumDatas, CurrentPlayRoomIndex)) {
        // Each room keeps its own two streaks; a result extends one and ends the other.
        record->continuousWin = won ? record->continuousWin + 1 : 0;
        record->continuousLoss = won ? 0 : record->continuousLoss + 1;
    }
    won ? ApplyWin(*room, score) : ApplyLoss(*room, score);
    reports::TrophyMilestones(Trophies);
}

void UserDeckManager::ApplyWin(const RoomInfo& room, int score) {
    if (isFbGame) MatchWinAgainstFbOpponent();
    if (int* held = EntryAt(unlockedRoomTrophyCount, CurrentPlayRoomIndex)) {
        // With a maximum of 100, 95 held and 10 for a win, the gain is 5; at 100 it is 0. The same
        // gain goes to the room and to the total.
        const int gain = std::clamp(room.maxTrophyAmt - *held, 0, room.winTrophyAmt);
        *held += gain;
        AddTrophies(gain);
    }
    // Needs the new total, so that a win can open the next room at once. It may also grow the list
    // that held pointed into, which is out of scope by now.
    UnlockRoomsWithTrophies();
    // Counts this match before the bag is considered, as both the test below and AddNewKitBag read
    // TotalMatches. In the second step of the first run, match 1 adds no bag and match 2 does.
    MatchCompleted(true, score, room.winAmount);

    if (isKitBagSlotAvailable()) {
        // The first win's bag is the one that the tutorial hands over.
        if (!startWithFtue2 || TotalMatches >= FIRST_RUN_MATCHES) AddNewKitBag(room.kitBagId);
        reports::Send(E_EVENT_NAME::Kitbag_Added, {room.kitBagId, "false"});
    } else {
        LogWarning("SLOT NOT AVAILABLE!!");
    }
    AddCoins(room.winAmount);
    reports::CoinsGained(room.winAmount, "MatchWon", "ResultPage");
}

void UserDeckManager::ApplyLoss(const RoomInfo& room, int score) {
    MatchCompleted(false, score, 0);
    // A room takes back only what it gave.
    int* held = EntryAt(unlockedRoomTrophyCount, CurrentPlayRoomIndex);
    // A room that takes 8 but gave only 5 takes 5. A room without a count takes nothing.
    const int loss = held ? std::min(room.loseTrophyAmt, *held) : 0;
    if (held) *held -= loss;
    ReduceTrophies(loss);
}

// The counters that wins and losses share. The coins are only added to the statistics here;
// ApplyWin pays them out.
void UserDeckManager::MatchCompleted(bool won, int score, int coinsWon) {
    ++SessionMatches;
    ++TotalMatches;
    BestScore = std::max(BestScore, score);
    SessionLossStreak = won ? 0 : SessionLossStreak + 1;
    CurrentStreak = won ? CurrentStreak + 1 : 0;
    // Must follow the update of CurrentStreak, or a record streak would be noted one win late.
    HighestStreak = std::max(HighestStreak, CurrentStreak);
    if (won) {
        ++TotalWins;
        TotalCoinsEarned += coinsWon;
    }
    isInGame = false;
}

void UserDeckManager::UnlockRoomsWithTrophies() {
    const std::vector<RoomInfo>& rooms = CardBankManager::Instance->allRoomsData.roomInfos;
    // The number of unlocked rooms serves as the index of the first locked one: with rooms 0 and 1
    // open, the scan starts at 2. This relies on rooms opening in index order.
    for (int room = static_cast<int>(userUnlockedRoomIndexList.size()); room < std::ssize(rooms); ++room) {
        if (Trophies < rooms[room].unlockTrophies) continue;
        userUnlockedRoomIndexList.push_back(room);
        // Keeps the counts in step with the list of rooms, one for each.
        unlockedRoomTrophyCount.push_back(0);
        reports::RoomUnlocked(room);
    }
}

void UserDeckManager::MatchWinAgainstFbOpponent() {
    const auto record =
        std::ranges::find(facebookMatchWins, CurrentFbOpponentId, &FacebookFriendWins::facebookId);
    // A friend without a record gets one, and the win is counted on it in the same step.
    ++(record == facebookMatchWins.end() ? facebookMatchWins.emplace_back(CurrentFbOpponentId) : *record)
          .winCount;
}

}  // namespace game
