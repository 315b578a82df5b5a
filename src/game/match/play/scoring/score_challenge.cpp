// A challenge's cards: the book spreads the given totals over its lines, then takes the totals as given.
#include "game/match/play/scoring/challenge_scorecards.h"
#include "game/match/play/scoring/score.h"

namespace game {
namespace {

// Sets the totals instead of adding, so filling a card again does not double them. Balls and
// wickets go into both books, as faced and bowled, lost and taken.
void TakeTotals(Score::Team& batting, Score::Team& bowling, int runs, int balls, int wickets) {
    batting.totalRunsSecured = runs;
    batting.totalBallsFaced = balls;
    batting.totalWicketsLost = wickets;
    bowling.totalBallsBowled = balls;
    bowling.totalWicketsTaken = wickets;
}

}  // namespace

void Score::GeneratePlayerTeamScoreForChallenge(const std::string& teamId, int strikerId, int nonStrikerId,
                                                int bowlerId, int scoreTaken, int strikerRuns,
                                                int nonStrikerRuns, int ballsComplete, int wicketsGone,
                                                int maxOversPerBowler) {
    Team& batting = teams.at(teamId);
    // The opponent look-up gives a read-only squad, so its id is used to reach the book that can
    // be changed. `teamId` need not be the side now batting.
    Team& bowling = teams.at(GetOpponentTeamOf(teamId).id);
    AutoScore::FillGivenTeamScore(batting.team, bowling.team,
                                  {batting.batsmenScore, bowling.bowlersInfo, batting.extras}, strikerId,
                                  nonStrikerId, bowlerId, scoreTaken, strikerRuns, nonStrikerRuns,
                                  ballsComplete, wicketsGone, maxOversPerBowler);
    TakeTotals(batting, bowling, scoreTaken, ballsComplete, wicketsGone);
}

void Score::GenerateOpponentTeamScoreForChallenge(const std::string& teamId, int scoreTaken,
                                                  int ballsComplete, int wicketsGone, int maxOversPerBowler) {
    Team& batting = teams.at(teamId);
    Team& bowling = teams.at(GetOpponentTeamOf(teamId).id);
    // These ids are local to the call: the innings is over, so the striker, non-striker and bowler
    // in `now` stay as they were.
    int strikerId = 0, nonStrikerId = 0, bowlerId = 0;
    AutoScore::FillGivenTargetScore(
        batting.team, bowling.team, {batting.batsmenScore, bowling.bowlersInfo, batting.extras}, strikerId,
        nonStrikerId, bowlerId, scoreTaken, ballsComplete, wicketsGone, maxOversPerBowler);
    TakeTotals(batting, bowling, scoreTaken, ballsComplete, wicketsGone);
}

// Moves only the innings totals; the side books get theirs from the card generators above. 75
// balls become 12 overs and 3 balls.
void Score::TakeUpInningsAt(int runs, int balls, int wickets) {
    now.runsTaken = runs;
    now.overs = balls / BALLS_PER_OVER;
    now.balls = balls % BALLS_PER_OVER;
    now.wickets = wickets;
}

}  // namespace game
