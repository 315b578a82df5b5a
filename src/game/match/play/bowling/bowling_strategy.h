// The computer bowler's mind: what he means by a ball, when he goes for the stumps, where he aims and how
// fast he bowls. A chance of p per cent passes p + 1 draws in a hundred.
#pragma once

#include "game/match/play/bowling/bowling_style.h"
#include "game/match/play/core/fielding_types.h"

namespace game {

/// What he has bowled in this over so far.
struct OverCounts {
    int offSideBallCount = 0;
    int legSideBallCount = 0;
    int stumpBallCount = 0;
};

struct RunRates {
    float current;
    /// What the batting side should be good for.
    float potential;
};

BowlingDifficultyType ChooseIntent(int difficulty, RunRates rates, ProfileStrength field);

struct StumpQuota {
    int maxStumpBallCountPerOver;
    int chance;
};

StumpQuota StumpQuotaFor(int bowlerLevel, int userMatches);

/// The first half of an over and the last two wickets are always spared.
bool MayAimAtStumps(int wickets, int ballsOfOver);

/// The set that a bowler of the style draws his next target from. He mixes the two sides of the wicket, and
/// keeps clear of the stumps against a new player.
const PitchTargets& ChooseTargetSet(const BowlingStyle& style, const OverCounts& over, int userMatches);
/// The same for a seamer, an off spinner and a leg spinner.
const PitchTargets& GetSwingBowlingTarget(const BowlingStyle& style, const OverCounts& over, int userMatches);
const PitchTargets& GetOffSpinBowlingTarget(const BowlingStyle& style, const OverCounts& over,
                                            int userMatches);
const PitchTargets& GetLegSpinBowlingTarget(const BowlingStyle& style, const OverCounts& over,
                                            int userMatches);

struct BallSpeed {
    /// The factor on the delivery path's reach times.
    float speed = 1;
    /// The share of the style's top km/h that is shown.
    float speedPercentage = 1;
};

BallSpeed SpeedForRatio(const BowlingStyle& style, float ratio);

struct PaceAndLine {
    BallSpeed pace;
    PitchDirection direction;
};

/// An out-and-out seamer, one without any spin skill, mixes slow and quick balls and seldom moves the ball.
PaceAndLine ChoosePaceAndLine(const BowlingStyle& style, const PitchTarget& target, bool hasSpinSkill);

}  // namespace game
