/*
 * Decides whom a user meets. PlanSearch rolls whether and when the computer comes on,
 * ShouldWidenSearch tells whether he belongs among stronger players, and RoomFilter takes such an
 * answer and writes the SQL condition that a room must meet. The figures come from the user's
 * controller; without one, fixed defaults apply or nothing is changed. For tournaments, a room id
 * leads to a win percentage, and a percentage to a difficulty.
 */
#include "game/live/online/lobby/search_rules.h"

#include "base/strings.h"
#include "game/records/fwd.h"

namespace game {
namespace {

constexpr int MATCHES_BEFORE_HUMANS = 3;
constexpr int MATCHES_OF_GRACE = 9;
constexpr IntRange FORCED_COMPUTER_WAIT{3, 9};
constexpr IntRange CHOSEN_COMPUTER_WAIT{5, 9};
constexpr IntRange USUAL_STREAK_LIMIT{10, 15};
constexpr IntRange USUAL_TROPHY_WINDOW{-10, 10};
constexpr IntRange WIDENING{15, 25};

// The limits come as text such as "10/15". Without a controller, or when the text is not exactly
// two whole numbers, the usual range applies.
IntRange StreakLimitOf(const MatchMakingControllerV1* controller) {
    const std::vector<std::string> ends = Split(controller ? controller->MaxContinousWins : "", "/");
    if (ends.size() != 2 || !ParseInt(ends[0]) || !ParseInt(ends[1])) return USUAL_STREAK_LIMIT;
    return {*ParseInt(ends[0]), *ParseInt(ends[1])};
}

}  // namespace

bool RoomStanding::IsOnLongStreak() const {
    return winStreak && *winStreak >= StreakLimitOf(controller).Draw();
}

SearchPlan PlanSearch(const RoomStanding& user, bool isComputerForced) {
    if (isComputerForced || user.totalMatches < MATCHES_BEFORE_HUMANS) return {FORCED_COMPUTER_WAIT};
    if (!user.controller) return {};

    SearchPlan plan;
    if (Chance(user.controller->AIWin)) plan.difficulty = AI_DIFFICULTY::AI_Competitive_Win;
    // When this roll brings the computer on, `plan` is dropped with its difficulty and the return
    // below rolls AIWin anew, so that plan always names a difficulty.
    if (!Chance(user.controller->AIConn)) return plan;
    return {CHOSEN_COMPUTER_WAIT, Chance(user.controller->AIWin) ? AI_DIFFICULTY::AI_Competitive_Win
                                                                 : AI_DIFFICULTY::AI_SlowStart_Lose};
}

bool ShouldWidenSearch(const RoomStanding& user) {
    if (!user.controller) return false;
    return user.IsOnLongStreak() || (user.IsUnderStrength() && user.totalMatches > MATCHES_OF_GRACE);
}

std::string RoomFilter(const RoomStanding& user, PLAYER_CATEGORY category, bool widened,
                       const std::string& dataVersion) {
    IntRange window = USUAL_TROPHY_WINDOW;
    if (user.controller) window = {user.controller->OppoTrophyMin, user.controller->OppoTrophyMax};

    const int own = static_cast<int>(category);
    IntRange categories{own - 2, own + 1};
    if (widened) {
        // Both bounds move up: for 100 trophies, the usual 90 to 110 becomes 105 to 135.
        window = {window.low + WIDENING.low, window.high + WIDENING.high};
        // The cap keeps the pair of classes from passing the top one.
        const int raised = std::min(own + 2, static_cast<int>(PLAYER_CATEGORY::Ultimate));
        categories = {raised - 1, raised};
    }
    return fmt::format("C0 BETWEEN {} AND {} AND C1 BETWEEN {} AND {} AND C2 = '{}'",
                       user.trophies + window.low, user.trophies + window.high, categories.low,
                       categories.high, dataVersion);
}

std::string DataVersionText(float catalogueVersion) {
    // Decimals after the second are cut, not rounded: 1.257 gives "125".
    return fmt::format("{:.0f}", std::trunc(catalogueVersion * 100));
}

std::optional<int> ComputerWinPercent(const AiForTournamentsData& odds, const std::string& roomId) {
    const std::vector<std::string> parts = Split(roomId, "-");
    if (parts.size() < 2 || parts[1].empty()) return std::nullopt;
    switch (parts[1][0]) {
        case 'R': return odds.Round;
        case 'S': return odds.Semi;
        case 'F': return odds.Final;
        default: return std::nullopt;
    }
}

AI_DIFFICULTY TournamentDifficulty(TournamentStage stage, int winPercent) {
    if (RandomInt(0, 100) <= winPercent) return AI_DIFFICULTY::AI_Competitive_Win;
    return stage == TournamentStage::Round ? AI_DIFFICULTY::AI_AggressiveStart_Lose
                                           : AI_DIFFICULTY::AI_Competitive_Lose;
}

}  // namespace game
