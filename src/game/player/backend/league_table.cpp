/*
 * Turns the league service's JSON into bounded records, words league names and placings for the
 * screen, and makes up rows to pad a short table. The two answer readers parse first and then trim
 * lists and texts, so later code works with limited sizes. The padding starts from the last real
 * row's score and walks down a list of score bands. Apart from the random picks in the padding,
 * nothing here keeps state between calls.
 */
#include "game/player/backend/league_table.h"

#include <set>

#include "base/bounds.h"
#include "base/json.h"
#include "base/random.h"
#include "base/strings.h"
#include "game/records/data/remote_limits.h"

namespace game {
namespace {

using namespace base;

constexpr int SCORE_OF_EMPTY_TABLE = 250;
constexpr int BANDS = 10;
constexpr int AVATARS = 13;
constexpr int FIRST_GUEST_NUMBER = 12348, PAST_LAST_GUEST_NUMBER = 99999;

/// Falling by a tenth of `lowest` at a time. The last is always 0.
std::vector<int> ScoreBands(int lowest, int count) {
    // For `lowest` 250 and `count` 5 the step is 25, which gives 225, 200, 175, 150, 125 and then
    // 0. Below 10 the step is 0 by integer division, so 9 gives 9 for each band before the final
    // 0. A `lowest` of 0 gives the single band 0, so the list is never empty.
    std::vector<int> bands;
    for (int k = 1; k <= count; ++k) {
        const int score = lowest - k * (lowest / BANDS);
        if (score <= 0) break;
        bands.push_back(score);
    }
    bands.push_back(0);
    return bands;
}

/// A score is a number, sent as text.
constexpr size_t LONGEST_SCORE = 12;
constexpr size_t LONGEST_FLAG = 8;

}  // namespace

std::optional<wire::LeagueAnswer> LeagueAnswerFrom(const Json& json) {
    std::optional<wire::LeagueAnswer> answer = FromJson<wire::LeagueAnswer>(json);
    if (!answer) return std::nullopt;
    // Either part of the answer may be absent, and is then left so.
    if (answer->currTableStatus) {
        std::vector<wire::UserList>& rows = answer->currTableStatus->userList;
        base::KeepFirst(rows, game::MOST_TABLE_ROWS, "rows of a league table");
        for (wire::UserList& row : rows) {
            base::KeepShort(row.nickname, LONGEST_SHOWN_NAME, "name in a league table");
            base::KeepShort(row.score, LONGEST_SCORE, "score in a league table");
            base::KeepShort(row.flagId, LONGEST_FLAG, "flag in a league table");
        }
    }
    if (answer->leagueGameData) {
        wire::LeagueGameData& season = *answer->leagueGameData;
        // These lists are per league, so entries past the last known league name have no use.
        base::KeepFirst(season.promotions, wire::LEAGUE_NAMES.size(), "leagues' promotions");
        base::KeepFirst(season.prizes, wire::LEAGUE_NAMES.size(), "leagues' prizes");
        base::KeepFirst(season.maxPlayers, wire::LEAGUE_NAMES.size(), "leagues' sizes");
    }
    return answer;
}

std::optional<wire::LiveUserAnswer> LiveUserAnswerFrom(const Json& json) {
    std::optional<wire::LiveUserAnswer> answer = FromJson<wire::LiveUserAnswer>(json);
    if (answer && answer->liveUserData) {
        base::KeepShort(answer->liveUserData->nickname, LONGEST_SHOWN_NAME, "live player's name");
        base::KeepShort(answer->liveUserData->flagId, LONGEST_FLAG, "live player's flag");
        base::KeepFirst(answer->liveUserData->matchedUserIdList, wire::MOST_MATCHED_USERS,
                        "users a live player met");
    }
    return answer;
}

int GetLeagueIndex(std::string_view name) {
    if (name == "promoted") return -1;
    if (name == "relegated") return -2;
    const auto found = std::ranges::find(wire::LEAGUE_NAMES, name);
    // An unknown name, the empty one included, gets the same 0 as the first league. A caller who
    // must tell them apart has to test the name itself, as LeagueTitle does for an empty one.
    return found == wire::LEAGUE_NAMES.end() ? 0 : static_cast<int>(found - wire::LEAGUE_NAMES.begin());
}

std::string LeagueTitle(std::string_view name) {
    return name.empty() || GetLeagueIndex(name) < 0 ? "START NOW!" : ToUpper(name);
}

std::string LeagueBadge(int leagueIndex) {
    // The negative results for "promoted" and "relegated" share the badge of league 0.
    return fmt::format("UI/Leagues/{}", std::max(leagueIndex, 0));
}

std::string AddOrdinal(int placing) {
    if (placing <= 0) return std::to_string(placing);
    constexpr std::array SUFFIXES = {"th", "st", "nd", "rd"};
    // The tens digit decides first: 112 % 100 / 10 is 1, so it reads "112th". 22 has units 2 and
    // reads "22nd"; 27 has units 7, past the end of the suffixes, and reads "27th".
    const bool isTeen = placing % 100 / 10 == 1;
    const size_t units = placing % 10;
    return std::to_string(placing) + SUFFIXES[isTeen || units >= SUFFIXES.size() ? 0 : units];
}

std::string SeasonCountdown(TimeSpan left) {
    return fmt::format("{}D : {}H : {}M : {}S", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

std::vector<UserDummyData> PopulateDummydata(const std::vector<wire::UserList>& realRows, int count) {
    // The last real row is taken as the lowest, so the rows must come in falling order. A score
    // that is not a number counts as 0.
    const int lowest = realRows.empty() ? SCORE_OF_EMPTY_TABLE : ParseInt(realRows.back().score).value_or(0);
    // Below 10 rows this is 0. ScoreBands then returns only 0, and the loop must not divide by it.
    const int rowsPerBand = count / BANDS;
    const std::vector<int> bands = ScoreBands(std::max(lowest, 0), rowsPerBand);

    std::vector<UserDummyData> rows;
    std::set<std::string> used;
    size_t band = 0;
    int picture = 1;
    // Counting goes on from the real rows, so bands change at placings in the whole table. With 3
    // real rows, a lowest score of 100 and `count` 20, the bands are 90, 80 and 0: row 3 gets 90,
    // rows 4 and 5 get 80, and the rest get 0. The loop still makes `count` new rows.
    for (int row = static_cast<int>(realRows.size()); std::ssize(rows) < count; ++row) {
        const wire::LeagueFiller& person = Random().Pick(wire::LeagueFillers());
        if (row != 0 && rowsPerBand != 0 && row % rowsPerBand == 0)
            band = std::min(band + 1, bands.size() - 1);
        // Runs 2, 3 and so on to 13, then 1 again.
        picture = picture % AVATARS + 1;
        // A person picked a second time appears under a guest number, but keeps the same userId
        // and flag, so userId is not unique among these rows.
        const std::string name =
            used.insert(person.userId).second
                ? person.name
                : fmt::format("GUEST_{}", RandomInt(FIRST_GUEST_NUMBER, PAST_LAST_GUEST_NUMBER));
        rows.push_back({person.userId, name, person.flagId, picture, bands[band]});
    }
    return rows;
}

}  // namespace game
