#include "game/player/backend/league_table.h"

#include <set>

#include "base/random.h"
#include "base/strings.h"

namespace game {
namespace {

using namespace base;

constexpr int SCORE_OF_EMPTY_TABLE = 250;
constexpr int BANDS = 10;
constexpr int AVATARS = 13;
constexpr int FIRST_GUEST_NUMBER = 12348, PAST_LAST_GUEST_NUMBER = 99999;

/// Falling by a tenth of `lowest` at a time. The last is always 0.
std::vector<int> ScoreBands(int lowest, int count) {
    std::vector<int> bands;
    for (int k = 1; k <= count; ++k) {
        const int score = lowest - k * (lowest / BANDS);
        if (score <= 0) break;
        bands.push_back(score);
    }
    bands.push_back(0);
    return bands;
}

}  // namespace

int GetLeagueIndex(std::string_view name) {
    if (name == "promoted") return -1;
    if (name == "relegated") return -2;
    const auto found = std::ranges::find(wire::LEAGUE_NAMES, name);
    return found == wire::LEAGUE_NAMES.end() ? 0 : static_cast<int>(found - wire::LEAGUE_NAMES.begin());
}

std::string LeagueTitle(std::string_view name) {
    return name.empty() || GetLeagueIndex(name) < 0 ? "START NOW!" : ToUpper(name);
}

std::string LeagueBadge(int leagueIndex) {
    return fmt::format("UI/Leagues/{}", std::max(leagueIndex, 0));
}

std::string AddOrdinal(int placing) {
    if (placing <= 0) return std::to_string(placing);
    constexpr std::array SUFFIXES = {"th", "st", "nd", "rd"};
    const bool isTeen = placing % 100 / 10 == 1;
    const size_t units = placing % 10;
    return std::to_string(placing) + SUFFIXES[isTeen || units >= SUFFIXES.size() ? 0 : units];
}

std::string SeasonCountdown(TimeSpan left) {
    return fmt::format("{}D : {}H : {}M : {}S", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

std::vector<UserDummyData> PopulateDummydata(const std::vector<wire::UserList>& realRows, int count) {
    const int lowest = realRows.empty() ? SCORE_OF_EMPTY_TABLE : ParseInt(realRows.back().score).value_or(0);
    const int rowsPerBand = count / BANDS;
    const std::vector<int> bands = ScoreBands(std::max(lowest, 0), rowsPerBand);

    std::vector<UserDummyData> rows;
    std::set<std::string> used;
    size_t band = 0;
    int picture = 1;
    for (int row = static_cast<int>(realRows.size()); std::ssize(rows) < count; ++row) {
        const wire::LeagueFiller& person = Random().Pick(wire::LeagueFillers());
        if (row != 0 && rowsPerBand != 0 && row % rowsPerBand == 0)
            band = std::min(band + 1, bands.size() - 1);
        picture = picture % AVATARS + 1;
        const std::string name =
            used.insert(person.userId).second
                ? person.name
                : fmt::format("GUEST_{}", RandomInt(FIRST_GUEST_NUMBER, PAST_LAST_GUEST_NUMBER));
        rows.push_back({person.userId, name, person.flagId, picture, bands[band]});
    }
    return rows;
}

}  // namespace game
