/*
 * Formats a public record as texts keyed by node id, then writes each into the "value" text below
 * its node.
 */
#include "game/screens/setup/career_figures.h"

#include <numeric>

#include "engine/ui/widgets.h"
#include "game/records/data/save_document.h"

namespace game {
namespace {

int64_t Sum(const std::vector<int>& counts) {
    // The type of the start value is the type of the sum: a plain 0 would add in int and could
    // overflow.
    return std::accumulate(counts.begin(), counts.end(), int64_t{0});
}

}  // namespace

int WinPercentage(int wins, int matches) {
    // No matches gives 0 instead of a division by zero. Wins are held between 0 and matches, so
    // the result stays within 0 to 100; the fraction is cut off, so 2 of 3 gives 66.
    return matches <= 0 ? 0 : int(float(std::clamp(wins, 0, matches)) / float(matches) * 100);
}

void ShowCareerFigures(Ref<Node> figures, const UserPublicData& record) {
    const std::pair<const char*, std::string> texts[] = {
        {"matches", fmt::format("{}/{}", record.totalWins, record.totalMatches)},
        {"winRate", fmt::format("{}%", WinPercentage(record.totalWins, record.totalMatches))},
        {"highestStreak", std::to_string(record.highestStreak)},
        {"currentStreak", std::to_string(record.currentStreak)},
        {"coinsEarned", std::to_string(record.totalCoinsEarned)},
        {"bestScore", std::to_string(record.bestScore)},
        {"cups",
         fmt::format("{}/{}", Sum(record.tournamentWonInLeague), Sum(record.tournamentPlayedInLeague))},
    };
    for (const auto& [id, text] : texts) figures->Find(id)->Find<Text>("value")->Set(text);
}

}  // namespace game
