// The book hands the simulator its own lines and takes the totals it comes back with.
#include "game/match/scoring/auto_score_fill.h"
#include "game/match/scoring/score.h"

namespace game {

// `mode` is cast to `FillMode` without a check, so the caller must pass one of its values.
void Score::GenerateAutoScoreForWickets(int mode, const AutoScore::FillMatch& match) {
    Team& batting = Batting();
    Team& bowling = Bowling();
    // A local count, because the book keeps overs and loose balls apart. After `Fill` it is split
    // back into the two: with six balls to an over, 27 becomes 4 overs and 3 balls.
    int ballsComplete = BallsComplete();
    AutoScore::Fill(batting.team, bowling.team, {batting.batsmenScore, bowling.bowlersInfo, batting.extras},
                    {.innings = now.innings,
                     .potentialRunRate = now.potentialRunRate,
                     .targetScore = now.targetRuns,
                     .totalBalls = now.totalOvers * BALLS_PER_OVER,
                     .maxOversPerBowler = now.maxBowlerOvers,
                     .strikerId = now.strikerId,
                     .nonStrikerId = now.nonStrikerId,
                     .bowlerId = now.bowlerId,
                     .scoreTaken = now.runsTaken,
                     .ballsComplete = ballsComplete,
                     .wicketsGone = now.wickets},
                    static_cast<AutoScore::FillMode>(mode), match);
    now.overs = ballsComplete / BALLS_PER_OVER;
    now.balls = ballsComplete % BALLS_PER_OVER;
    // Both teams' totals are copied from the same figures, so the batting and bowling sides agree.
    // This must follow `Fill`, or they would hold the score from before it.
    batting.totalRunsSecured = now.runsTaken;
    batting.totalBallsFaced = ballsComplete;
    batting.totalWicketsLost = now.wickets;
    bowling.totalBallsBowled = ballsComplete;
    bowling.totalWicketsTaken = now.wickets;
}

}  // namespace game
