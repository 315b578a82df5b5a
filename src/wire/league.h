// The records of the league's and the live-user service's answers,
// and the invented people who fill a table that has too few real ones.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace wire {

constexpr std::string_view GET_SCORE_CALL = "leagueleaderboards-getCurrentScoreForUser";
constexpr std::string_view ADD_SCORE_CALL = "leagueleaderboards-addScoreForUser";
constexpr std::string_view GET_LIVE_USER_CALL = "matchmaking-getLiveUserData";
constexpr std::string_view ADD_LIVE_USER_CALL = "matchmaking-addNewUser";

/// Lowest first. A league's index here selects its entry in every per-league list.
constexpr std::array<std::string_view, 9> LEAGUE_NAMES = {
    "beginner", "rookie", "talented", "pro", "starplayer", "master", "legendary", "unbeatable", "god"};

/// The bottom of a full table, in every league but the lowest.
constexpr int RELEGATION_PLACES = 10;

struct UserData {
    std::string currentLeagueTable;
    std::string currentTableId;
    /// 0 for a player who sat the season out.
    int prevRank = 0;
    std::string prevLeagueTable;
    int score = 0;
    int currentRank = 0;
    RECORD(UserData, currentLeagueTable, currentTableId, prevRank, prevLeagueTable, score, currentRank)
};

/// One real player's row.
struct UserList {
    std::string userId;
    std::string nickname;
    std::string flagId;
    int profilePicId = 0;
    bool isFacebookUser = false;
    std::string facebookId;
    std::string score;
    RECORD(UserList, userId, nickname, flagId, profilePicId, isFacebookUser, facebookId, score)
};

struct CurrTableStatus {
    std::string name;
    /// Best first.
    std::vector<UserList> userList;
    RECORD(CurrTableStatus, name, userList)
};

struct NextUpdate {
    int64_t _seconds = 0;
    RECORD(NextUpdate, _seconds)
};

struct Prize {
    std::string kitbag;
    RECORD(Prize, kitbag)
};

struct LeagueGameData {
    std::optional<NextUpdate> nextUpdate;
    std::vector<int> promotions;
    /// For a promotion out of that league.
    std::vector<Prize> prizes;
    std::vector<int> maxPlayers;
    RECORD(LeagueGameData, nextUpdate, promotions, prizes, maxPlayers)
};

struct LeagueAnswer {
    /// "error", "new_user", "promoted", "relegated" or "success".
    std::string status;
    std::optional<UserData> userData;
    std::optional<LeagueGameData> leagueGameData;
    std::optional<CurrTableStatus> currTableStatus;
    RECORD(LeagueAnswer, status, userData, leagueGameData, currTableStatus)
};

/// A real player's public face, lent to a computer opponent.
struct LiveUserData {
    /// Whom this face has been lent to, latest last. The server keeps it; the game only carries it.
    std::vector<std::string> matchedUserIdList;
    std::string photoUrl;
    /// Milliseconds since 1970, UTC, as are `lastMatched`; 0 for never.
    int64_t createdAt = 0;
    bool isFb = false;
    std::string fbId;
    std::string userId;
    std::string flagId;
    int64_t lastMatched = 0;
    std::string nickname;
    RECORD(LiveUserData, matchedUserIdList, photoUrl, createdAt, isFb, fbId, userId, flagId, lastMatched,
           nickname)
};

/// Of the users a live user's face was lent to, those kept.
constexpr size_t MOST_MATCHED_USERS = 100;

struct LiveUserAnswer {
    std::string status;
    std::optional<LiveUserData> liveUserData;
    RECORD(LiveUserAnswer, status, liveUserData)
};

struct LeagueFiller {
    std::string userId;
    std::string name;
    std::string flagId;
};

/// The same 150 on both sides: the game pads tables with them and the server holds their profiles.
const std::vector<LeagueFiller>& LeagueFillers();

}  // namespace wire
