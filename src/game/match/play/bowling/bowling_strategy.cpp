/*
 * Makes the computer bowler's decisions: how hard to attack, how often to aim at the stumps, which
 * table of targets to draw from, and at what pace and line to bowl. Nothing is remembered between
 * calls; the state of the over and the player's experience come in as arguments, and the rest is
 * random draws. The target functions return references into the style, so it must outlive their
 * use.
 */
#include "game/match/play/bowling/bowling_strategy.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

namespace game {
namespace {

struct Strategy {
    int attackChance;
    int bowledChance;
    float runRateFactor;
};

// The factor sets the run rate at which attacking begins. With a potential rate of 8, difficulty 1
// waits until 12, difficulty 3 until 10, and a difficulty outside 1 to 3 only until 8.
Strategy StrategyFor(int difficulty) {
    switch (difficulty) {
        case 1: return {30, 20, 1.5f};
        case 2: return {50, 30, 1.3f};
        case 3: return {55, 40, 1.25f};
        default: return {30, 10, 1};
    }
}

constexpr float CASUAL_RUN_RATE = 6;

/// Up to this many matches a player is spared stump balls, and up to the second the awkward targets.
constexpr int BEGINNER_MATCHES = 4;
constexpr int NEWCOMER_MATCHES = 9;
constexpr int BEGINNER_STUMP_CHANCE = 2;

struct SpeedRange {
    float minVal;
    float maxVal;
    // A weight against the other range, not a percentage: 60 and 80 make 140 draws, so about 43
    // balls in 100 are slower ones.
    int probability;
};

constexpr SpeedRange SLOWER_BALL{0.6375f, 0.75f, 60};
constexpr SpeedRange STOCK_BALL{0.8f, 0.92f, 80};
constexpr float SEAMER_EFFORT = 0.9f;
constexpr float COMPUTER_EFFORT = 0.95f;

/// Of this many balls from a seamer, so many go straight on.
constexpr int SEAM_DRAWS = 190;
constexpr int STRAIGHT_DRAWS = 140;

bool Passes(int chance) {
    return base::RandomInt(0, 100) <= chance;
}

bool PrefersOffSide() {
    return base::RandomInt(0, 10) <= 5;
}

/// He keeps to the side he drew until he has bowled there more than `offLimit` or `legLimit` times.
bool ChooseOffSide(const OverCounts& over, int offLimit, int legLimit) {
    // With limits of 2 and 2, a draw for the off side holds after two balls there, but after three
    // the ball goes to leg. Once both limits are passed, each draw sends the ball to the opposite
    // side.
    return PrefersOffSide() ? over.offSideBallCount <= offLimit : over.legSideBallCount > legLimit;
}

}  // namespace

BowlingDifficultyType ChooseIntent(int difficulty, RunRates rates, ProfileStrength field) {
    using enum BowlingDifficultyType;
    const Strategy strategy = StrategyFor(difficulty);
    // Comes before the comparison with the potential rate, so a scoring rate of 6 or less gets a
    // casual ball at any difficulty.
    if (rates.current <= CASUAL_RUN_RATE) return CasualBall;
    if (rates.current < rates.potential * strategy.runRateFactor) return ToughBall;
    if (!Passes(strategy.attackChance)) return ToughBall;
    // A second, separate draw, made only after the first has passed. At difficulty 2 about half
    // the balls that get this far attack, and about three in ten of those aim to bowl the batsman.
    if (Passes(strategy.bowledChance)) return WicketBall_Bowled;
    switch (field) {
        case ProfileStrength::OF_OffSide:
        case ProfileStrength::OF_Balanced: return WicketBall_OF_OffsideCatch;
        case ProfileStrength::OF_LegSide: return WicketBall_OF_LegsideCatch;
        default: return WicketBall_OF_StraightCatch;
    }
}

StumpQuota StumpQuotaFor(int bowlerLevel, int userMatches) {
    StumpQuota quota = bowlerLevel >= 10  ? StumpQuota{4, 70}
                       : bowlerLevel >= 8 ? StumpQuota{3, 60}
                       : bowlerLevel >= 5 ? StumpQuota{2, 30}
                                          : StumpQuota{1, 15};
    // Only the chance is replaced; the other number still follows the level, so a level 10 bowler
    // against a beginner gets {4, 2}.
    if (userMatches <= BEGINNER_MATCHES) quota.chance = BEGINNER_STUMP_CHANCE;
    return quota;
}

bool MayAimAtStumps(int wickets, int ballsOfOver) {
    return wickets <= 7 && ballsOfOver >= 3;
}

const PitchTargets& GetSwingBowlingTarget(const BowlingStyle& style, const OverCounts& over,
                                          int userMatches) {
    if (userMatches > NEWCOMER_MATCHES) {
        return ChooseOffSide(over, 2, 2) ? style.randomOffsidePitchTargets : style.randomLegsidePitchTargets;
    }
    return ChooseOffSide(over, 2, 2) ? style.offSideBallWithoutHittingStump
                                     : style.LegSideBallWithoutHittingStump;
}

const PitchTargets& GetOffSpinBowlingTarget(const BowlingStyle& style, const OverCounts& over,
                                            int userMatches) {
    if (userMatches <= NEWCOMER_MATCHES) {
        // With a leg limit of 0, a single ball already on the leg side turns a draw for that side
        // to the off.
        return ChooseOffSide(over, 2, 0) ? style.offSideBallWithoutHittingStump
                                         : style.LegSideBallWithoutHittingStump;
    }
    // This is the only table tested for being empty, so a style that fills it must fill
    // OffSpinSpecialPitchTargets as well. The leg-spin pair below follows the same rule.
    if (style.OffSpinRandomPitchTargets.empty()) return style.randomPitchTargets;
    // The special table takes the leg side's place in the draw. It is used when the off side is
    // drawn after four balls there, or when leg is drawn with at most one ball there.
    return ChooseOffSide(over, 3, 1) ? style.OffSpinRandomPitchTargets : style.OffSpinSpecialPitchTargets;
}

const PitchTargets& GetLegSpinBowlingTarget(const BowlingStyle& style, const OverCounts& over,
                                            int userMatches) {
    // Against newcomers a leg spinner has a single table, so neither a draw nor the over's counts
    // matter.
    if (userMatches <= NEWCOMER_MATCHES) return style.LegSideBallWithoutHittingStump;
    if (style.LegSpinRandomPitchTargets.empty()) return style.randomPitchTargets;
    return ChooseOffSide(over, 3, 1) ? style.LegSpinRandomPitchTargets : style.LegSpinSpecialPitchTargets;
}

const PitchTargets& ChooseTargetSet(const BowlingStyle& style, const OverCounts& over, int userMatches) {
    switch (style.bowlingType) {
        case BowlingType::RightArmOffSpin:
        case BowlingType::LeftArmOffSpin: return GetOffSpinBowlingTarget(style, over, userMatches);
        case BowlingType::RightArmLegSpin:
        case BowlingType::LeftArmLegSpin: return GetLegSpinBowlingTarget(style, over, userMatches);
        default: return GetSwingBowlingTarget(style, over, userMatches);
    }
}

BallSpeed SpeedForRatio(const BowlingStyle& style, float ratio) {
    const float speed = std::lerp(style.minSpeed, style.maxSpeed, std::clamp(ratio, 0.f, 1.f));
    // The percentage is a share of the top speed, not the ratio passed in: if a style ran from 0.6
    // to 0.8, a ratio of 0 would give 0.75.
    return {speed, speed / style.maxSpeed};
}

PaceAndLine ChoosePaceAndLine(const BowlingStyle& style, const PitchTarget& target, bool hasSpinSkill) {
    // A seamer with the spin skill takes this branch too: his pace comes from the style's own
    // range, and his direction straight from the target, without the extra share of straight
    // balls.
    if (IsSpin(style.bowlingType) || hasSpinSkill) {
        const PitchDirection direction = target.GetRandomDirection();
        const BallSpeed full = SpeedForRatio(style, base::RandomFloat(0, 1));
        return {{full.speed * COMPUTER_EFFORT, full.speedPercentage * COMPUTER_EFFORT}, direction};
    }
    const int band = base::RandomInt(0, SLOWER_BALL.probability + STOCK_BALL.probability);
    const SpeedRange& range = band < SLOWER_BALL.probability ? SLOWER_BALL : STOCK_BALL;
    const float drawn = base::RandomFloat(range.minVal, range.maxVal);
    // The percentage is measured against the top of the drawn range, before the effort is taken
    // off. A slower ball drawn at 0.75 has a speed of 0.675 and a percentage of 1.
    const BallSpeed pace{drawn * SEAMER_EFFORT, drawn / range.maxVal};

    if (base::RandomInt(0, SEAM_DRAWS) < STRAIGHT_DRAWS) return {pace, PitchDirection::Straight};
    const PitchDirection direction = target.GetRandomDirection();
    // A straight direction is turned to Right_2 here, so that the share of straight balls stays at
    // 140 draws in 190, about 74 in 100.
    return {pace, direction == PitchDirection::Straight ? PitchDirection::Right_2 : direction};
}

}  // namespace game
