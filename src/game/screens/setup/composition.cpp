/*
 * Judges an eleven by its number of cards in each role, and sums their levels.
 */
#include "game/screens/setup/composition.h"

#include <algorithm>

namespace game {

RoleCounts CountRoles(std::span<UserPlayerCard* const> eleven) {
    RoleCounts counts{};
    for (const UserPlayerCard* card : eleven) ++counts[size_t(RoleOf(*card->playerCard))];
    return counts;
}

bool IsSoundComposition(const RoleCounts& counts) {
    // Each role must reach its own minimum, and a surplus elsewhere does not help: {5, 4, 1, 1}
    // passes, {6, 3, 2, 0} fails.
    return std::ranges::equal(counts, REQUIRED_ROLES, std::greater_equal());
}

int StrengthOf(std::span<UserPlayerCard* const> eleven) {
    int strength = 0;
    for (const UserPlayerCard* card : eleven) strength += card->properties.currentLevel;
    return strength;
}

}  // namespace game
