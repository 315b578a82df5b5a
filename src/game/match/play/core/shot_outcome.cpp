/*
 * Turns a timing into a result in stages, each a free function that takes plain values and returns
 * a new one. DecideShot first lowers the timing if the over's boundary caps are used up, then
 * rolls a result from the table for the striker's class and that timing. ScriptLesson and
 * LimitRuns can replace a finished outcome, and TimingHint reads one. No state is kept between
 * calls, so the caller must pass the matches played and the over's boundaries each time.
 */
#include "game/match/play/core/shot_outcome.h"

#include "base/random.h"

#include <array>

namespace game {
namespace {

using base::RandomInt;
using enum ActionTime;
using enum StrikeResult;

/// Timing is helped up to this many matches, and never poor up to the second figure.
constexpr int HELPED_MATCHES = 5;
constexpr int SHELTERED_MATCHES = 1;

/// 0 for the weakest players to 3 for the best, by the lowest level of each band.
int BandOf(int level, std::array<int, 3> lowestLevels) {
    // Counts the thresholds that the level has reached: level 9 against {5, 8, 10} passes two, so
    // its band is 2.
    return static_cast<int>(std::ranges::count_if(lowestLevels, [&](int lowest) { return level >= lowest; }));
}

// Classes run from 1 to 4: below 5, 5 to 7, 8 to 9, and 10 or more.
int ClassOf(int level) {
    return 1 + BandOf(level, {5, 8, 10});
}

bool IsPoor(ActionTime timing) {
    return timing == Early || timing == Late;
}
// Good and Perfect count as early, so a well-timed shot that is later cut down or missed is
// reported as early, not late.
bool IsOnTheEarlySide(ActionTime timing) {
    return timing == Early || timing == Good || timing == Perfect;
}

// Each call rolls afresh, so two calls in one expression are separate chances and not one number
// held against two bounds.
int Percent() {
    return RandomInt(0, 100);
}

ShotOutcome Lofted(ActionTime timing, StrikeResult result) {
    return {timing, true, result};
}
ShotOutcome Grounded(ActionTime timing, StrikeResult result) {
    return {timing, false, result};
}

// The class only chooses which kind of six is hit; whether a six is still allowed has been settled
// in DecideShot.
ShotOutcome PerfectShot(int strikerClass) {
    switch (strikerClass) {
        case 1: return Lofted(Perfect, bp6_flat);
        case 2: return Lofted(Perfect, bp6_parabola);
        case 3: return Lofted(Perfect, Percent() < 6 ? bp6_tower : bp6_parabola);
        default: return Lofted(Perfect, Percent() < 6 ? bp6_longest : bp6_tower);
    }
}

ShotOutcome GoodShot(int strikerClass) {
    switch (strikerClass) {
        // The second roll happens only when the first has failed, so its odds divide what is left
        // over from the four.
        case 1: return Lofted(Good, Percent() < 51 ? bp4_oneboune : Percent() > 40 ? bp2_loft : bp3_loft);
        case 2: return Lofted(Good, Percent() < 61 ? bp4_oneboune : Percent() > 85 ? bp2_loft : bp3_loft);
        case 3: return Lofted(Good, Percent() > 65 ? bp6_flat : bp4_oneboune);
        default: return Lofted(Good, Percent() > 50 ? bp6_parabola : bp4_oneboune);
    }
}

// The lofted dot ball needs class 1 or 2 and enough matches. A striker who fails that test falls
// through to the ground strokes on the last line, which class 3 always reaches.
ShotOutcome EarlyShot(int strikerClass, int matches) {
    if (strikerClass == 1 && Percent() < 16 && matches > 4) return Lofted(Early, bp0_loft);
    if (strikerClass == 2 && Percent() > 90 && matches > 5) return Lofted(Early, bp0_loft);
    if (strikerClass == 4) return Grounded(Early, Percent() <= 70 ? bp3_rolling : bp2_rolling);
    return Grounded(Early, Percent() <= 65 ? bp1_rolling : bp2_rolling);
}

ShotOutcome LateShot(int strikerClass, int matches) {
    if (strikerClass == 1 && Percent() < 21 && matches > 4) return Lofted(Late, bp0_loft);
    if (strikerClass == 2 && Percent() > 65 && matches > 5) return Lofted(Late, bp0_loft);
    if (strikerClass == 3) return Grounded(Late, Percent() < 66 && matches > 4 ? bp1_rolling : bp2_rolling);
    if (strikerClass == 4)
        return Grounded(Late, Percent() >= 51 && Percent() < 41 ? bp3_rolling : bp2_rolling);
    return Grounded(Late, Percent() < 66 ? bp1_rolling : bp2_rolling);
}

StrikeResult NoRun() {
    return RandomInt(0, 10) < 8 ? bp0_loft : bp_unconnected;
}

}  // namespace

BoundaryCount CapsFor(int strikerLevel, int bowlerLevel) {
    // Weakest first: a row for each band of strikers, a column for each band of bowlers.
    constexpr BoundaryCount CAPS[4][4] = {
        {{4, 4}, {3, 3}, {3, 1}, {2, 0}},
        {{4, 4}, {5, 4}, {3, 3}, {3, 2}},
        {{5, 5}, {4, 5}, {5, 4}, {4, 3}},
        {{6, 6}, {4, 5}, {3, 4}, {5, 4}},
    };
    // Strikers are banded here at 5, 7 and 10, not as in ClassOf, so a level 7 striker uses the
    // third row though his class is 2. Against a level 8 bowler he gets {5, 4}: five fours and
    // four sixes.
    return CAPS[BandOf(strikerLevel, {5, 7, 10})][ClassOf(bowlerLevel) - 1];
}

ActionTime ForgiveTiming(ActionTime timing, int totalMatches) {
    // This folding comes before the experience check, so it holds for veterans too. DecideShot has
    // no table for TooEarly or TooLate and would make them a miss.
    if (timing == TooEarly) timing = Early;
    if (timing == TooLate) timing = Late;
    if (totalMatches > HELPED_MATCHES) return timing;

    if (IsPoor(timing)) {
        // The Good roll is made only after the Perfect one fails, so a poor timing becomes Perfect
        // about 20% of the time, Good about 48%, and stays poor otherwise.
        timing = Percent() < 20 ? Perfect : Percent() < 60 ? Good : timing;
    } else if (timing == Good && Percent() < 40) {
        timing = Perfect;
    }
    // A second rescue for whatever is still poor, after which neither Early nor Late can remain.
    if (totalMatches <= SHELTERED_MATCHES && IsPoor(timing)) timing = Percent() < 20 ? Perfect : Good;
    return timing;
}

ShotOutcome DecideShot(ActionTime timing, bool isLoft, const StrikeSituation& situation) {
    const BoundaryCount caps = CapsFor(situation.strikerLevel, situation.bowlerLevel);
    const bool foursLeft = situation.hitThisOver.fours < caps.fours;
    const bool sixesLeft = situation.hitThisOver.sixes < caps.sixes;
    if (timing == Good && !foursLeft) timing = Early;
    // Good is chosen only while fours are left, so it needs no second check against the cap. With
    // caps of {2, 0}, a Perfect shot counts as Good until two fours are hit in the over, then as
    // Late.
    if (timing == Perfect && !sixesLeft) timing = foursLeft ? Good : Late;

    const int strikerClass = ClassOf(situation.strikerLevel);
    switch (timing) {
        case Perfect: return PerfectShot(strikerClass);
        case Good: return GoodShot(strikerClass);
        case Early: return EarlyShot(strikerClass, situation.totalMatches);
        case Late: return LateShot(strikerClass, situation.totalMatches);
        // The player's own choice of loft survives only here; the shot tables set it themselves.
        default: return {timing, isLoft, bp_unconnected};
    }
}

ShotOutcome ScriptLesson(ShotOutcome shot, int ballOfOver) {
    switch (ballOfOver) {
        case 1: return Lofted(Good, bp4_oneboune);
        case 2: return Lofted(Perfect, bp6_longest);
        case 3: return Lofted(Perfect, bp_unconnected);
        default: return shot;
    }
}

ShotOutcome LimitRuns(ShotOutcome shot, int mostRuns) {
    if (mostRuns < 0) return shot;
    const int runs = RunsOf(shot.result);
    const bool early = IsOnTheEarlySide(shot.timing);
    const ActionTime mistimed = early ? Early : Late;
    // Tested before the zero limit, so a shot that was worth nothing anyway keeps a plain Early or
    // Late.
    if (runs == 0) return Lofted(mistimed, bp_unconnected);
    if (mostRuns == 0) return Lofted(early ? TooEarly : TooLate, NoRun());
    if (runs <= mostRuns) return shot;
    if (mostRuns >= 4 && (shot.timing == Good || shot.timing == Perfect)) return Lofted(Good, bp4_oneboune);
    // The shot is worth too much, so a smaller score is drawn. With a limit of 2, a Perfect six
    // becomes an Early shot for 0, 1 or 2.
    switch (RandomInt(0, mostRuns)) {
        case 0: return Lofted(mistimed, NoRun());
        case 1: return Lofted(mistimed, bp1_loft);
        case 2: return Lofted(mistimed, bp2_loft);
        case 3: return Lofted(mistimed, bp3_loft);
        default: return Lofted(mistimed, shot.result);
    }
}

bool IsWrongDirection(float shotAngle, float pitchX) {
    // Angles from 178 to 182 are never wrong. With pitchX at 1.5 an angle of 270 is wrong; with
    // pitchX at 0 an angle of 90 is.
    return pitchX >= 1 ? shotAngle > 182 && shotAngle <= 359 : shotAngle < 178;
}

ActionTime TimingHint(const ShotOutcome& shot) {
    const bool missed =
        shot.result == bp_bodyhit || shot.result == bp_unconnected || shot.result == bp_bowled;
    if (!missed) return shot.timing;
    return IsOnTheEarlySide(shot.timing) ? TooEarly : TooLate;
}

}  // namespace game
