// The formulas that predict where an innings will end: its score, its wickets and its length.
// They work from the innings' potential run rate and from how much batting the side has left.
#pragma once

namespace game::AutoScoreHelper {

enum class Mode { COMPLETE_INNINGS_AUTOPLAY = 1, FIVEOVERS_AUTOPLAY = 2 };

struct SWOResult {
    int score = 0;
    int wickets = 0;
    int balls = 0;
};

struct InningsState {
    /// 1 or 2.
    int innings = 1;
    float potentialRunRate = 0;
    int targetScore = 0;
    int curScore = 0;
    int totalOvers = 0;
    int ballsComplete = 0;
    int totalBatsmen = 0;
    int totalBowlers = 0;
    int remainingBatsmen = 0;
    int remainingBowlers = 0;
    /// The balls to predict.
    int predBalls = 0;
    int battingTeamRank = 0;
};

/// A first innings lasts its overs; a chase that succeeds stops at the target with a wicket in hand.
SWOResult GetPredictionResults(const InningsState& state, Mode mode);

/// The innings as it will stand when the batsman at that place in the order walks in.
SWOResult GetInterimPredictionResults(const InningsState& state, int nextBatsmanBO);

/// 14 balls are 2.2 overs.
float ConvertBallsToOvers(int balls);
int ConvertOversToBalls(float overs);

}  // namespace game::AutoScoreHelper
