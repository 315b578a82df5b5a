/*
 * Picks the computer's team from a ladder of strength bands, and lifts a franchise eleven towards
 * the user's strength. A user who is too weak for his room or on a long streak gets a stronger
 * team at once; otherwise the difficulty already chosen decides which of the band's ranges is
 * drawn from.
 */
#include "game/live/online/opponent/computer_team.h"

#include "game/records/fwd.h"

namespace game {
namespace {

/// The teams that a user of up to this strength meets: on a usual day, when he needs checking, when the
/// computer is simply to win, and when it is to win a close one.
struct Rung {
    int strengthUpTo;
    IntRange usual;
    IntRange stronger;
    std::optional<IntRange> crushing;
    IntRange closeWin;
};

constexpr Rung LADDERS[] = {
    {20, {1, 6}, {7, 12}, {{13, 18}}, {7, 12}},
    {24, {1, 6}, {7, 12}, {{19, 24}}, {7, 12}},
    {29, {7, 12}, {13, 18}, {{19, 24}}, {13, 18}},
    {39, {7, 12}, {13, 18}, {{25, 30}}, {13, 18}},
    {49, {13, 18}, {19, 24}, {{25, 30}}, {19, 24}},
    {74, {19, 24}, {25, 30}, std::nullopt, {25, 30}},
    {99, {25, 30}, {30, 36}, std::nullopt, {30, 36}},
    {129, {30, 36}, {30, 42}, std::nullopt, {37, 42}},
    {std::numeric_limits<int>::max(), {30, 42}, {30, 42}, std::nullopt, {37, 42}},
};

}  // namespace

ComputerTeamChoice SetFinalPlayingXIData(const RoomStanding& user, ComputerTeamChoice current) {
    // The bands rise and the last is unbounded, so a match is always found and may be
    // dereferenced. Strength 22 is past 20 and lands in the band up to 24.
    const Rung& rung =
        *std::ranges::find_if(LADDERS, [&](const Rung& r) { return user.strength <= r.strengthUpTo; });
    if (user.totalMatches >= 3 && (user.IsUnderStrength() || user.IsOnLongStreak())) {
        return {rung.stronger.Draw(), AI_DIFFICULTY::AI_Competitive_Win};
    }

    if (user.totalMatches >= 2) current.teamIndex = rung.usual.Draw();
    if (current.difficulty == AI_DIFFICULTY::AI_Win) {
        // Bands above 49 have no crushing range; there the index set so far stands.
        if (rung.crushing) current.teamIndex = rung.crushing->Draw();
    } else if (current.difficulty == AI_DIFFICULTY::AI_Competitive_Win) {
        current.teamIndex = rung.closeWin.Draw();
    } else if (user.totalMatches >= 4 && Chance(30)) {
        current.teamIndex = rung.stronger.Draw();
    }
    return current;
}

void MatchFranchiseStrength(std::vector<PlayerCard>& eleven, int userStrength) {
    const int side = Between(-1, 1);
    // For a user at 60, a side of 1 and a draw of 3 aim at 63. An eleven that adds up to 55 is 8
    // short, and one random player gets all of it, up to the cap.
    int shortfall = userStrength + side * Between(2, 4);
    for (const PlayerCard& player : eleven) shortfall -= player.cur_level;
    if (shortfall <= 0 || eleven.empty()) return;

    int& level = Random().Pick(eleven).cur_level;
    level = std::min(level + shortfall, MAX_CARD_LEVEL - 1);
}

}  // namespace game
