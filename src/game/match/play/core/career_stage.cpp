/*
 * Answers questions about a career by cutting its texts into entries and looking at an entry's
 * position or ending. A stage's match types and its fixture run in parallel, so the index that
 * CurrentMatch finds in one picks the type in the other. Nothing is stored here: a changed text is
 * returned, and the caller has to keep it.
 */
#include "game/match/play/core/career_stage.h"

#include "base/strings.h"
#include "game/records/data/career_tables.h"

namespace game {
namespace {

constexpr std::string_view TO_PLAY = "_0";
constexpr std::string_view WON = "_1";
constexpr std::string_view LOST = "_2";
constexpr std::string_view FINAL = "_F";

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view ending) { return text.ends_with(ending); });
}

bool OpensKnockOuts(std::string_view matchType) {
    return EndsWithAny(matchType, {"_QF", "_SF", FINAL, "_E"});
}
// A lost "_Q2" puts a side out, yet it does not open the knock-outs, so GetLeagueMatchesCount
// passes over it.
bool IsKnockOut(std::string_view matchType) {
    return OpensKnockOuts(matchType) || matchType.ends_with("_Q2");
}

/// Every entry is terminated, so what follows the last terminator is not one.
std::vector<std::string> Entries(std::string_view text, std::string_view terminator) {
    // "AUS_1:ENG_0:" splits into three pieces, the last one empty. A text without its closing ":"
    // would lose a real entry.
    auto entries = base::Split(text, terminator);
    entries.pop_back();
    return entries;
}

size_t CurrentMatch(const std::vector<std::string>& matches) {
    const auto next =
        std::ranges::find_if(matches, [](const std::string& match) { return match.ends_with(TO_PLAY); });
    // For an empty list 0 - 1 wraps to the largest size_t, so a caller has to check either the
    // list or the index before using it.
    return next == matches.end() ? matches.size() - 1 : static_cast<size_t>(next - matches.begin());
}

}  // namespace

std::string GetTournamentsWonList(std::string_view tournamentsList, std::string_view stageId) {
    constexpr size_t LEAGUE_NAME_LENGTH = 3;
    constexpr size_t STAGE_SUFFIX_LENGTH = 3;
    const std::string_view league = stageId.substr(0, LEAGUE_NAME_LENGTH);
    // "PLC_TP" becomes "PLC", which turns "PLC=2" into "PLC=3" below. The id must be longer than
    // the suffix, since an empty one starts every name.
    if (league == "BSL" || league == "PPL" || league == "PLC") stageId.remove_suffix(STAGE_SUFFIX_LENGTH);

    auto entries = base::Split(tournamentsList, ":");
    for (auto& entry : entries) {
        const auto nameAndCount = base::Split(entry, "=");
        // An entry without "=" stays as it is, and when no name matches, none is added. A count
        // that cannot be read is taken as 0 and becomes 1.
        if (nameAndCount.size() < 2 || !base::ToUpper(base::Trim(nameAndCount[0])).starts_with(stageId))
            continue;
        entry = fmt::format("{}={}", nameAndCount[0], base::ParseInt(nameAndCount[1]).value_or(0) + 1);
    }
    return base::Join(entries, ":");
}

std::string GetStageId(int stageNum) {
    const auto& basic = GameData::MYCAREER_STAGE_BASIC_CYCLE;
    const auto& repeating = GameData::MYCAREER_STAGE_REPEATING_CYCLE;
    const auto index = static_cast<size_t>(std::max(stageNum, 1) - 1);
    // With ten basic and four repeating stages, say, stage 15 has index 14 and takes the repeating
    // entry (14 - 10) % 4 = 0.
    return std::string(index < basic.size() ? basic[index]
                                            : repeating[(index - basic.size()) % repeating.size()]);
}

bool IsTournamentStage(std::string_view stageId) {
    return EndsWithAny(stageId, {"_TP", "_TC"});
}

bool IsSeriesStage(std::string_view myCurStageId) {
    return myCurStageId == "ODIS_TP" || myCurStageId == "ODIS_TC" || myCurStageId == "T20S_TP" ||
           myCurStageId == "T20S_TC";
}

int GetLeagueMatchesCount(std::span<const std::string> matchTypes) {
    return static_cast<int>(std::ranges::find_if(matchTypes, OpensKnockOuts) - matchTypes.begin());
}

std::string GetTournamentMatchType(std::string_view stageId, std::string_view fixture) {
    const auto stage = GameData::MY_CAREER_STAGE_MATCHTYPES.find(std::string(stageId));
    if (stage == GameData::MY_CAREER_STAGE_MATCHTYPES.end()) return {};
    const auto matchTypes = Entries(stage->second, ";");
    const size_t current = CurrentMatch(Entries(fixture, ":"));
    return current < matchTypes.size() ? matchTypes[current] : std::string();
}

bool IsTournamentComplete(std::string_view stageId, std::string_view curStageFixture,
                          std::span<const std::string> myCurStageMatchTypes) {
    if (curStageFixture.empty()) return false;
    const int leagueMatches = GetLeagueMatchesCount(myCurStageMatchTypes);
    const auto matches = Entries(curStageFixture, ":");
    int played = 0;
    int leagueWins = 0;
    for (int i = 0; i < std::min(std::ssize(matches), std::ssize(myCurStageMatchTypes)); ++i) {
        const bool won = matches[i].ends_with(WON);
        const bool lost = matches[i].ends_with(LOST);
        if ((lost && IsKnockOut(myCurStageMatchTypes[i])) ||
            (won && myCurStageMatchTypes[i].ends_with(FINAL)))
            return true;
        // Knock-out results count too, so a win there takes the sum past the league's matches and
        // the test after the loop fails. Two wins in a league of five end it, since 4 < 5; two in
        // four do not.
        played += won || lost;
        leagueWins += won && i < leagueMatches;
    }
    // A series is over once it is played; a league only for a side that won less than half of it.
    return leagueMatches > 0 && played == leagueMatches &&
           (IsSeriesStage(stageId) || 2 * leagueWins < leagueMatches);
}

std::string GetUpdatedResultInStageFixture(std::string_view fixture, std::string_view opponentId,
                                           std::string_view resultCode) {
    auto matches = Entries(fixture, ":");
    if (matches.empty()) return {};
    matches[CurrentMatch(matches)] = fmt::format("{}_{}", base::ToUpper(opponentId), resultCode);
    // Entries drops what follows the last ":", so the closing one has to be put back.
    return base::Join(matches, ":") + ":";
}

}  // namespace game
