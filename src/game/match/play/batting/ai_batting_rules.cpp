/*
 * Makes the computer batsman's choices by random draws, within bounds set by the ball, the innings
 * and the difficulty. InfluenceRuns and TemperRuns each turn a wished number of runs into the
 * number to go for, PlanShot turns a target into angle, loft and play type, and the two rate
 * functions draw from tables with a row for each difficulty. Nothing is kept between calls but the
 * state of the random generator, so the number and order of the draws are part of the behaviour:
 * adding, dropping or moving one shifts what a seeded game draws next.
 */
#include "game/match/play/batting/ai_batting_rules.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "base/random.h"
#include "game/match/play/batting/shot_table.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

using base::RandomInt;

bool IsPitchedUp(BallLength length) {
    return length == BallLength::Yorker || length == BallLength::Full;
}

// A target above zero takes its range from ShotAngles, asked for the right side when lineX is
// negative and for the left otherwise. Without a target, Yorker and VeryShort give 0 with no draw,
// and other lengths give 180 to 349 or 40 to 179 by the same sign.
float DrawAngle(int targetRuns, BallLength length, float lineX) {
    if (targetRuns > 0) {
        const AngleRange range = ShotAngles(lineX < 0 ? ShotSide::Right : ShotSide::Left, length, lineX);
        return RandomInt(range.low, range.high);
    }
    if (length == BallLength::Yorker || length == BallLength::VeryShort) return 0;
    return lineX < 0 ? RandomInt(180, 350) : RandomInt(40, 180);
}

// Only some targets cost a draw: 2 stays down and 6 goes up without one, 4 is lofted on 5 values
// of 10, and the rest, 0 and 1 included, on 4 of 10.
bool DrawLoft(int targetRuns) {
    switch (targetRuns) {
        case 2: return false;
        case 4: return RandomInt(0, 10) < 5;
        case 6: return true;
        default: return RandomInt(0, 10) < 4;
    }
}

/// Whole numbers leave out the upper end; fractions include it.
struct RateRange {
    float low;
    float high;
    bool isWhole;
};

constexpr RateRange Whole(float low, float high) {
    return {low, high, true};
}
constexpr RateRange Any(float low, float high) {
    return {low, high, false};
}

/// A row of rates: Test matches (format 2) first, then one column a match length.
using RateRow = std::array<RateRange, 6>;

/// The match lengths of the columns after the Test column, and the column any other length takes.
struct RateColumns {
    std::span<const int> lengths;
    int otherColumn;
};

constexpr int RISK_LENGTHS[] = {2, 5, 10, 20, 50};
constexpr RateColumns RISK_COLUMNS = {RISK_LENGTHS, 4};  // any other length takes the 20-over column
constexpr RateRow RISK_RATES[] = {
    {Whole(5, 8), Whole(12, 19), Whole(12, 19), Whole(12, 19), Whole(12, 19), Any(6.5f, 7.5f)},
    {Any(4.5f, 7), Whole(8, 13), Whole(9, 15), Whole(9, 15), Any(8.5f, 17), Any(5.6f, 7.5f)},
    {Whole(4, 7), Any(8.5f, 12.5f), Any(8.5f, 12.5f), Any(8, 14.5f), Any(8, 12), Any(5.5f, 7.5f)},
};

constexpr int SHAME_LENGTHS[] = {2, 5, 10, 20};
constexpr RateColumns SHAME_COLUMNS = {SHAME_LENGTHS, 5};
constexpr RateRow SHAME_RATES[] = {
    {Whole(1, 2), Any(1, 6), Any(1, 6), Any(1, 6), Any(1, 6), Any(1, 4.5f)},
    {Whole(1, 2), Any(1, 5.5f), Any(1, 5.5f), Whole(1, 5), Whole(1, 5), Whole(1, 4)},
    {Whole(1, 2), Whole(1, 5), Whole(1, 5), Whole(1, 5), Whole(1, 5), Any(1, 4)},
};

// The position in the lengths plus one, since column 0 belongs to Test matches whatever their
// overs. In the risk table 20 overs is found at 3 and takes column 4, while 15 overs is not found
// and takes otherColumn, also 4.
int ColumnFor(const RateColumns& columns, int format, int overs) {
    if (format == GameData::TEST) return 0;
    const auto found = std::ranges::find(columns.lengths, overs);
    return found == columns.lengths.end() ? columns.otherColumn : 1 + int(found - columns.lengths.begin());
}

float Draw(const RateRange& range) {
    return range.isWhole ? RandomInt(range.low, range.high) : base::RandomFloat(range.low, range.high);
}

// Every column of the row is drawn, left to right, before one is read: the draws that follow in a seeded game
// do not depend on the match's length.
float DrawFrom(const RateRow& row, const RateColumns& columns, int format, int overs) {
    std::array<float, std::tuple_size_v<RateRow>> drawn;
    std::ranges::transform(row, drawn.begin(), Draw);
    return drawn[ColumnFor(columns, format, overs)];
}

/// A four on the draws from `firstFour` to 75, else a six.
int Slog(int firstFour) {
    // Slog(46) gives a four on 46 to 75, which is 30 of the 100 values, and a six on the other 70;
    // Slog(51) gives 25 fours to 75 sixes.
    const int draw = RandomInt(0, 100);
    return draw >= firstFour && draw <= 75 ? 4 : 6;
}

// Of the 100 values, 25 give two runs (15 and 76 to 99), 50 give one (26 to 75) and 25 give none.
int SurviveWicketBall() {
    const int draw = RandomInt(0, 100);
    if (draw == 15 || draw > 75) return 2;
    return draw > 25 ? 1 : 0;
}

}  // namespace

int TemperRuns(int wishedRuns, const ChaseState& chase) {
    constexpr int NEAREST_SHOT[] = {0, 1, 2, 2, 4, 6, 6};
    // The draw is 0, 1 or 2, so no wish of 3 or more outlives a rate that is already good enough,
    // whether or not the side is chasing.
    if (wishedRuns >= 3 && chase.currentRunRate >= chase.requiredRunRate) wishedRuns = RandomInt(0, 3);
    // The draw is 0 to 3: with one ball left two of the four values end in 0 runs, and with three
    // or more left none does.
    if (chase.isChasing && chase.ballsRemaining < RandomInt(0, 4)) return 0;
    // A wish of 3 becomes 2 and a wish of 5 becomes 6; the clamp keeps the index inside the table.
    return NEAREST_SHOT[std::clamp(wishedRuns, 0, 6)];
}

// Angle and loft are drawn before the special cases, so those cases do not change how many draws
// are made here. A ball at his toes replaces the whole shot, a tied-down batsman changes only the
// play type, and the hook comes last, overriding angle and loft but keeping the play type chosen
// so far.
PlannedShot PlanShot(int targetRuns, const BallToPlay& ball, bool isLeftHand) {
    PlannedShot shot;
    shot.angle = DrawAngle(targetRuns, ball.length, ball.isSpin ? ball.targetX : ball.pitchX);
    shot.isLoft = DrawLoft(targetRuns);

    const bool isAtHisToes = IsPitchedUp(ball.length) && std::abs(ball.pitchX) < 0.5f;
    const bool isTiedDown = ball.isSpin && ball.length == BallLength::Good && ball.bouncersThisOver >= 3;
    if (isAtHisToes) {
        shot = {isLeftHand ? 220.f : 140.f, true};
    } else if (isTiedDown) {
        shot.playType = isLeftHand ? PlayType::Loft_DownTheTrackOff : PlayType::Loft_DownTheTrackOn;
    }
    if (MustHook(ball.bouncersThisOver, ball.length, ball.isSpin)) shot = {HOOK_ANGLE, true, shot.playType};
    return shot;
}

// Short lengths give 0 to 9 degrees. Otherwise a straight ball gives 0, unless its length is
// UnKnown, and what remains gives 15 to 59.
float PlayableAngle(BallLength length, bool isStumpBall, float pitchX) {
    if (length == BallLength::Short || length == BallLength::VeryShort) return RandomInt(0, 10);
    const bool isStraight = isStumpBall || std::abs(pitchX) < 2;
    return isStraight && length != BallLength::UnKnown ? 0 : RandomInt(15, 60);
}

float AngleOffTheLine(glm::vec3 pitch, glm::vec3 target, glm::vec3 grabPoint) {
    // A ball that pitches beyond the bat is followed back from where it ends.
    if (pitch.z >= grabPoint.z) std::swap(pitch, target);
    // With pitch (0, 0, 0), target (0, 0, 10) and grab point (1, 0, 1) this is about 0.707, or 45
    // degrees. Rounding can carry the cosine just past 1, where acos gives NaN, hence the clamp
    // below.
    const float cosine = glm::dot(glm::normalize(target - pitch), glm::normalize(grabPoint - pitch));
    return glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
}

float GetRiskRunRateForTotalOvers(int format, int overs, int difficulty) {
    // The level's distance from DIFF_EASY picks the row, so the rows must stay in order of
    // difficulty. A level outside the range gives 0 and draws nothing.
    if (difficulty < GameData::DIFF_EASY || difficulty > GameData::DIFF_HARD) return 0;
    return DrawFrom(RISK_RATES[difficulty - GameData::DIFF_EASY], RISK_COLUMNS, format, overs);
}

float GetShameRunRate(int format, int overs, int difficulty) {
    if (difficulty < GameData::DIFF_EASY || difficulty > GameData::DIFF_HARD) return 0;
    return DrawFrom(SHAME_RATES[difficulty - GameData::DIFF_EASY], SHAME_COLUMNS, format, overs);
}

// The first case that applies decides, so the order matters: being ahead of the rate outranks the
// last ball, and both outrank difficulty and the bowler's intent.
int InfluenceRuns(int runs, const InningsState& innings) {
    if (runs < 0) return RandomInt(0, 10) < 5 ? 1 : 0;
    if (innings.isAheadOfRate) return runs < 3 ? runs : 0;
    // The draw is 1 or 2 and is made only in matches of three overs or more: he scores nothing
    // with 0 or 1 balls complete, and sometimes with 2.
    const bool isPlayingHimselfIn = innings.totalOvers >= 3 && innings.ballsComplete <= RandomInt(1, 3);
    if (isPlayingHimselfIn) return 0;
    if (innings.ballsRemaining == 1 && innings.runsNeeded > 0) {
        constexpr int WINNING_SHOT[] = {1, 2, 4, 6};
        // Needing 1, 2 or 3 gives 1, 2 or 4, and needing 4 or more gives 6.
        return WINNING_SHOT[std::min(innings.runsNeeded, 4) - 1];
    }

    // Compares by enum order: WicketBall_Bowled and every value after it count as wicket balls.
    // The hard level does not look at this.
    const bool isWicketBall = innings.intent >= BowlingDifficultyType::WicketBall_Bowled;
    switch (innings.difficulty) {
        case GameData::DIFF_EASY:
            if (isWicketBall) return RandomInt(0, 10) > 4 ? 1 : 0;
            return innings.mustTakeRisks && runs < 5 ? 6 : runs;
        case GameData::DIFF_MEDIUM:
            if (isWicketBall) return SurviveWicketBall();
            return innings.mustTakeRisks && runs <= 6 ? Slog(46) : runs;
        case GameData::DIFF_HARD:
            if (!innings.mustTakeRisks) return runs;
            RandomInt(0,
                      10);  // drawn and never read, which keeps a seeded game's later draws where they fall
            return Slog(51);
        default: return runs;
    }
}

}  // namespace game
