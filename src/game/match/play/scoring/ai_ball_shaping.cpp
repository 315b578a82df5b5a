/*
 * Turns the run value planned for a computer ball into the one that counts. ShapeAiBall makes the
 * value playable and cuts long streaks, then breaks a series of balls that copy the user's, steers
 * the closing balls of an added over, and ends with the wicket limit and the doubling. The order
 * matters because a later step overrides an earlier one. The counters in OpponentTally carry the
 * streaks from ball to ball.
 */
#include "game/match/play/scoring/ai_ball.h"

#include "base/random.h"

namespace game {
namespace {

using base::RandomInt;
using enum AI_DIFFICULTY;

constexpr int WICKET = WICKET_VALUE;
constexpr int MOST_WICKETS = 8;
constexpr int MOST_WICKETS_IN_A_ROW = 4;
constexpr int USUAL_BOUNDARIES_IN_A_ROW = 2;
constexpr int MOST_MIRRORED_BALLS = 3;
/// The mirror is left alone in a player's first matches.
constexpr int MATCHES_BEFORE_MIRROR_BREAKS = 2;
constexpr int FREE_BALLS_OF_ADDED_OVER = 3;

/// Nobody runs five.
int Playable(int value, int most) {
    // Any negative value counts as a wicket. RandomInt leaves out its upper bound, so a 5 becomes
    // 3 or 4.
    if (value < 0) return WICKET;
    return value == 5 ? RandomInt(3, 5) : std::min(value, most);
}

int BreakStreaks(int value, OpponentTally& tally) {
    const auto isCutShort = [&](int streak) {
        // After two fours or two sixes in a row, the next one is cut short about four times in
        // five.
        return streak >= USUAL_BOUNDARIES_IN_A_ROW && RandomInt(0, 50) < 40;
    };
    if (value == WICKET && tally.iContinuousWicketCount >= MOST_WICKETS_IN_A_ROW) value = RandomInt(0, 2);
    if (value == 4 && isCutShort(tally.iContinuousFourCount)) value = RandomInt(2, 4);
    if (value == 6 && isCutShort(tally.iContinuousSixCount)) value = 4;

    // Counted after the cuts, so a replaced value ends its streak.
    tally.iContinuousWicketCount = value == WICKET ? tally.iContinuousWicketCount + 1 : 0;
    tally.iContinuousFourCount = value == 4 ? tally.iContinuousFourCount + 1 : 0;
    tally.iContinuousSixCount = value == 6 ? tally.iContinuousSixCount + 1 : 0;
    return value;
}

/// Something other than what the user just scored.
int BreakMirror(int value, const AiBallSituation& ball, int own) {
    const int last = ball.lastBallScore;
    const int deficit = ball.playerScore - own;
    const bool staysBehind = ball.difficulty == AI_Lose || ball.difficulty == AI_SupriseLose;
    if (staysBehind) {
        value = deficit > 0 ? RandomInt(0, deficit - 2) : WICKET;
    } else if (own == 0) {
        return RandomInt(1, 5);
    } else if (ball.difficulty == AI_Competitive_Lose) {
        if (last < 1) return WICKET;
        value = RandomInt(0, last);
        if (RandomInt(0, 100) < 10) value = WICKET;
    } else if (ball.difficulty >= AI_SlowStart_Win) {
        ++value;
    } else if (deficit >= -5) {
        value = RandomInt(0, 5);
        // With 4 as the user's last score, a drawn 4 becomes 5, which the closing line turns into
        // 2.
        if (value == last) ++value;
    } else {
        value = last == WICKET ? 0 : WICKET;
    }

    if (value < 0) return value == WICKET ? WICKET : 0;
    if (value > 6) return staysBehind ? 4 : RandomInt(4, 7);
    return value == 5 ? 2 : value;
}

/// Late in an added over he follows the user so that whoever leads stays in front, and the tie is settled.
int SettleTie(int value, int last, bool leads) {
    // Leading, he answers 2 with 3 and 4 with 6. Level scores count as not leading: then 3 is
    // answered with 2 and 6 with 4.
    if (leads) return last == WICKET ? RandomInt(0, 5) : last == 4 || last == 6 ? 6 : last + 1;
    return last == WICKET ? WICKET : last == 0 ? value : last == 6 ? 4 : last - 1;
}

}  // namespace

int ShapeAiBall(AiIntent intent, const AiBallSituation& ball, OpponentTally& tally) {
    int value = BreakStreaks(Playable(intent.value, 6), tally);

    if (tally.iContinuousSameRunsCount >= MOST_MIRRORED_BALLS &&
        ball.totalMatches >= MATCHES_BEFORE_MIRROR_BREAKS) {
        value = BreakMirror(value, ball, tally.totalScore);
    }
    tally.iContinuousSameRunsCount = value == ball.lastBallScore ? tally.iContinuousSameRunsCount + 1 : 0;

    if (tally.totalBall >= ball.matchOvers * 6 + FREE_BALLS_OF_ADDED_OVER) {
        value = SettleTie(value, ball.lastBallScore, tally.totalScore > ball.playerScore);
    }

    value = Playable(value, intent.doubled ? value : 6);
    if (value == WICKET && tally.totalWicketDown >= MOST_WICKETS) value = 0;

    if (!ball.powerUp && !intent.doubled) return value;
    if (value < 0) return DOUBLED_WICKET_VALUE;
    // A 3 becomes 4 when the intent is doubled, but 6 when only the power-up applies.
    return intent.doubled ? value + value % 2 : 2 * value;
}

int HoldBackLessonBall(int value, int playerScore, int totalScore) {
    const int deficit = playerScore - totalScore;
    if (value == WICKET) {
        value = RandomInt(0, deficit - 2);
        if (value >= deficit) value -= RandomInt(1, 3);
    }
    // Once the computer is ahead, whatever was planned becomes a wicket; level scores let a run
    // value through.
    return deficit < 0 || value < 0 ? WICKET : value;
}

}  // namespace game
