/*
 * Builds small squads that differ only in who is captain, then checks how a role is cleared of
 * extra holders or handed out. Both functions change the squad in place and return the player they
 * settled on, or nothing.
 */
#include "game/match/play/core/squad_roles.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Ids and batting orders count from 1, so the player with id 2 is at index 1.
std::vector<Player> Squad(std::initializer_list<bool> captains) {
    std::vector<Player> squad;
    int order = 1;
    for (bool captain : captains)
        squad.push_back({.id = order, .battingOrder = order, .isCaptain = captain}), ++order;
    return squad;
}

int Captains(const std::vector<Player>& squad) {
    return static_cast<int>(std::ranges::count_if(squad, &Player::isCaptain));
}

TEST(SquadRoles, TheCareerPlayerKeepsHisRoleAndASquadWithoutOneGivesItToTheSecondPlayer) {
    std::vector<Player> two = Squad({true, false, true});
    // The career player bats third, so the flag of the first captain is cleared and his own stays.
    EXPECT_FALSE(RemoveDuplicateRole(two, SquadRole::Captain, true, 3));
    EXPECT_EQ(Captains(two), 1);
    EXPECT_TRUE(two[2].isCaptain);

    std::vector<Player> elsewhere = Squad({true, false, true});
    // Place 2 holds no captain, so both flags are cleared and none is left.
    EXPECT_FALSE(RemoveDuplicateRole(elsewhere, SquadRole::Captain, true, 2));
    EXPECT_EQ(Captains(elsewhere), 0) << "no holder at the career player's place";

    std::vector<Player> kept = Squad({false, true, true});
    EXPECT_EQ(RemoveDuplicateRole(kept, SquadRole::Captain, false, 1)->id, 2) << "the first is recorded";
    EXPECT_EQ(Captains(kept), 2) << "and the other flags stay";

    std::vector<Player> none = Squad({false, false, false});
    // With no holder the role goes to the second player.
    EXPECT_EQ(AssignRole(none, SquadRole::Keeper)->id, 2);
    EXPECT_TRUE(none[1].isWicketKeeper);
    EXPECT_FALSE(AssignRole(none, SquadRole::Keeper)) << "already has one";

    std::vector<Player> alone = Squad({false});
    EXPECT_EQ(AssignRole(alone, SquadRole::Captain)->id, 1) << "the only player takes the role";
    std::vector<Player> empty;
    EXPECT_FALSE(AssignRole(empty, SquadRole::Captain));
    EXPECT_FALSE(RemoveDuplicateRole(empty, SquadRole::Captain, false, 1));
}

}  // namespace
}  // namespace game
