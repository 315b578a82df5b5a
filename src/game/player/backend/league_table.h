// The plain rules behind the league's screen: league names, placings, and the rows that pad a short table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/json_fwd.h"
#include "wire/league.h"

namespace game {

using wire::LiveUserData;

/// An answer of the league's service as the game keeps it, its lists and names no longer than the screen
/// can use. None when it is malformed.
std::optional<wire::LeagueAnswer> LeagueAnswerFrom(const base::Json& answer);

/// The real player whose face a computer opponent may wear, with a name that fits where it is shown.
std::optional<wire::LiveUserAnswer> LiveUserAnswerFrom(const base::Json& answer);

/// 0 for a name that is no league's; -1 for "promoted" and -2 for "relegated".
int GetLeagueIndex(std::string_view name);

/// In capitals; "START NOW!" for a player who is in none.
std::string LeagueTitle(std::string_view name);
std::string LeagueBadge(int leagueIndex);

/// The entry of a per-league list, where a negative index counts as 0. Null when the list is too short.
template <class T>
const T* ForLeague(const std::vector<T>& list, int leagueIndex) {
    const size_t index = leagueIndex < 0 ? 0 : leagueIndex;
    return index < list.size() ? &list[index] : nullptr;
}

/// "1st", "12th"; the bare number for 0 or less.
std::string AddOrdinal(int placing);
/// "2D : 3H : 4M : 5S"
std::string SeasonCountdown(base::TimeSpan left);

/// A row that the game makes up, never sent anywhere.
struct UserDummyData {
    std::string userId;
    std::string nickname;
    std::string flagId;
    int profilePicId = 1;
    int score = 0;
};

/// `count` rows to follow the real ones, with scores that fall away in bands from the lowest of theirs.
std::vector<UserDummyData> PopulateDummydata(const std::vector<wire::UserList>& realRows, int count);

}  // namespace game
