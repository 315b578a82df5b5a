/*
 * Picks how the computer opponent plays, first by a weighted draw and then by rules about the user
 * that can overrule it. PlanOpponent draws from a table chosen by room, then applies its rules in
 * rising order of priority. CategoryOfEleven stands apart and only grades a team from its card
 * counts.
 */
#include "game/records/data/computer_opponent.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/random.h"

namespace game {
namespace {

using enum AI_DIFFICULTY;

/// The behaviour for percentage draws below `below` that no earlier band took.
struct Band {
    // Exclusive and cumulative: a band's chance is this value less the one before. Bands must rise
    // and end at 100, because Draw uses the band it finds without checking that there is one.
    int below;
    AI_DIFFICULTY difficulty;
};

constexpr Band ANY_STYLE[] = {{25, AI_AggressiveStart_Win},
                              {50, AI_AggressiveStart_Lose},
                              {75, AI_SlowStart_Lose},
                              {100, AI_SlowStart_Win}};
constexpr Band EARLY_ROOMS[] = {{25, AI_SlowStart_Lose},
                                {50, AI_AggressiveStart_Lose},
                                {75, AI_AggressiveStart_Win},
                                {100, AI_SlowStart_Win}};
// The chances are 30, 15, 15, 15 and 25 percent.
constexpr Band FIFTH_ROOM[] = {{30, AI_Competitive_Win},
                               {45, AI_SlowStart_Lose},
                               {60, AI_AggressiveStart_Lose},
                               {75, AI_AggressiveStart_Win},
                               {100, AI_SlowStart_Win}};
constexpr Band SIXTH_ROOM[] = {{40, AI_Competitive_Win},
                               {50, AI_SlowStart_Lose},
                               {65, AI_AggressiveStart_Lose},
                               {75, AI_AggressiveStart_Win},
                               {100, AI_SlowStart_Win}};
constexpr std::array<std::span<const Band>, 6> BANDS_BY_ROOM{EARLY_ROOMS, EARLY_ROOMS, EARLY_ROOMS,
                                                             EARLY_ROOMS, FIFTH_ROOM,  SIXTH_ROOM};

constexpr int GUARANTEED_WINS = 2;

AI_DIFFICULTY Draw(std::span<const Band> bands) {
    const int draw = base::RandomInt(0, 100);
    // In FIFTH_ROOM a draw of 50 passes over 30 and 45 and stops at 60, giving
    // AI_AggressiveStart_Lose.
    return std::ranges::find_if(bands, [&](const Band& band) { return draw < band.below; })->difficulty;
}

}  // namespace

PLAYER_CATEGORY CategoryOfEleven(int rares, int epics, int legends) {
    // The strongest test comes first, so one legend outweighs any number of rares: 7 rares and 1
    // legend make Legend, not Pro.
    if (legends > 2) return PLAYER_CATEGORY::Ultimate;
    if (epics > 4 || legends > 0) return PLAYER_CATEGORY::Legend;
    if (rares > 6 || epics > 0) return PLAYER_CATEGORY::Pro;
    if (rares > 3) return PLAYER_CATEGORY::Beginer;
    return PLAYER_CATEGORY::Amature;
}

OpponentPlan PlanOpponent(AI_DIFFICULTY requested, AI_DIFFICULTY current, const UserForm& user) {
    OpponentPlan plan{requested == AI_Random ? Draw(ANY_STYLE) : current, false};
    // For the first six rooms this replaces the line above, so `requested` and `current` count
    // only from index 6 up. The signed size lets a negative index pass the test, and it is then
    // raised to room 0.
    if (user.roomIndex < std::ssize(BANDS_BY_ROOM))
        plan.difficulty = Draw(BANDS_BY_ROOM[std::max(user.roomIndex, 0)]);

    // Each case overrules those before it.
    const int winsAllowed = base::RandomInt(4, 8);
    const int lossesAllowed = base::RandomInt(4, 7);
    // The limits are drawn afresh on each call. With both at 5, five wins are enough here, but the
    // loss rule below needs six losses.
    if (user.winStreak >= winsAllowed) plan = {AI_Competitive_Win, true};
    if (user.sessionLossStreak > lossesAllowed || user.hasJustPurchased) plan = {AI_Competitive_Lose, true};
    if (user.coinsAfterFee <= 0) plan = {AI_Competitive_Lose, true};
    // Stands last so that it wins over the coin rule: a user with no matches and no coins left
    // meets AI_Lose, not AI_Competitive_Lose.
    if (user.totalMatches < GUARANTEED_WINS || user.isFirstTimeMatch) plan = {AI_Lose, true};
    return plan;
}

}  // namespace game
