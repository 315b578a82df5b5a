// The book hands the simulator its own lines and takes the totals it comes back with.
#include "game/match/play/scoring/auto_score_fill.h"
#include "game/match/play/scoring/score.h"

namespace game {

// Both public forms end here; the extra argument in `form` selects the matching `AutoScore::Fill`.
// The lines and extras handed over belong to the two open books, so both sides must be set
// beforehand.
template <typename... Form>
void Score::FillOnPaper(int mode, const Form&... form) {
    Team& batting = Batting();
    Team& bowling = Bowling();
    // The innings stores overs and balls apart, while the simulator works with one count. It is
    // split again afterwards: 47 balls become 7 overs and 5 balls.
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
                    static_cast<AutoScore::FillMode>(mode), form...);
    now.overs = ballsComplete / BALLS_PER_OVER;
    now.balls = ballsComplete % BALLS_PER_OVER;
    // The side totals are overwritten from the innings totals, not added to, so both books agree
    // with `now` after the fill.
    batting.totalRunsSecured = now.runsTaken;
    batting.totalBallsFaced = ballsComplete;
    batting.totalWicketsLost = now.wickets;
    bowling.totalBallsBowled = ballsComplete;
    bowling.totalWicketsTaken = now.wickets;
}

void Score::GenerateAutoScoreForWickets(int mode, const AutoScore::FillMatch& match) {
    FillOnPaper(mode, match);
}

void Score::GenerateAutoScoreForWickets(int mode, int playerId) {
    FillOnPaper(mode, playerId);
}

}  // namespace game
