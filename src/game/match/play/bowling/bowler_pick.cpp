/*
 * Judges who may bowl and picks a bowler by itself, returning a row of the candidates given, not a
 * bowler's id.
 */
#include "game/match/play/bowling/bowler_pick.h"

#include <optional>

#include "base/random.h"

namespace game {

bool CanBowl(const Player& player) {
    return player.bowlingSkill >= SPECIALIST_SKILL && !player.isWicketKeeper;
}

int AutoSelectBowler(std::span<const BowlerSelectorItem> candidates, int lastBowlerId) {
    const int count = std::ssize(candidates);
    const int start = base::RandomInt(0, count);
    // The modulo wraps the search round: with three rows and a start of 2 the rows are tried as 2,
    // 0, 1, so none before the start is missed.
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        if (!candidates[row].HasBowled() && candidates[row].profile.id != lastBowlerId) return row;
    }
    return start;
}

int AutoSelectBowler_KVRLive(std::span<const BowlerSelectorItem> candidates) {
    std::optional<int> best;
    for (int row = 0; row < std::ssize(candidates); ++row) {
        if (candidates[row].HasBowled()) continue;
        if (!best || candidates[row].profile.gradeVal >= candidates[*best].profile.gradeVal) best = row;
    }
    return best ? *best : base::RandomInt(0, std::ssize(candidates));
}

}  // namespace game
