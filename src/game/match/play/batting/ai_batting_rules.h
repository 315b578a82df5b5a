// The computer batsman's judgement: how many runs he goes for, which shot gets them, and how much risk his
// side's run rate calls for.
#pragma once

#include <glm/vec3.hpp>

#include "game/match/play/batting/batting_types.h"
#include "game/match/play/core/bowling_types.h"

namespace game {

struct ChaseState {
    float currentRunRate = 0;
    float requiredRunRate = 0;
    bool isChasing = false;
    int ballsRemaining = 0;
};

/// Turns a wish into runs that a shot can give: 0, 1, 2, 4 or 6. A side that is ahead takes no risks.
int TemperRuns(int wishedRuns, const ChaseState& chase);

struct BallToPlay {
    BallLength length = BallLength::Good;
    bool isSpin = false;
    float pitchX = 0;
    /// Where it carries through to, which is what a batsman plays spin by.
    float targetX = 0;
    int bouncersThisOver = 0;
};

struct PlannedShot {
    float angle = 0;
    bool isLoft = false;
    /// `None` leaves the choice to the shot table.
    PlayType playType = PlayType::None;
};

PlannedShot PlanShot(int targetRuns, const BallToPlay& ball, bool isLeftHand);

/// He steps across when the ball's line passes at least this many degrees wide of his bat.
float PlayableAngle(BallLength length, bool isStumpBall, float pitchX);

/// Degrees between the line of the ball after it pitches and the way from there to the grab point.
float AngleOffTheLine(glm::vec3 pitch, glm::vec3 target, glm::vec3 grabPoint);

/// The required rate from which the side starts to slog.
float GetRiskRunRateForTotalOvers(int format, int overs, int difficulty);
/// The rate below which the side would be ashamed of its batting; nothing is decided by it.
float GetShameRunRate(int format, int overs, int difficulty);

struct InningsState {
    int difficulty = 1;
    int totalOvers = 0;
    int ballsComplete = 0;
    int ballsRemaining = 0;
    int runsNeeded = 0;
    bool isAheadOfRate = false;
    bool mustTakeRisks = false;
    BowlingDifficultyType intent = BowlingDifficultyType::CasualBall;
};

/// The planned runs of a ball, bent by the state of the innings and by what the bowler means to do.
int InfluenceRuns(int runs, const InningsState& innings);

}  // namespace game
