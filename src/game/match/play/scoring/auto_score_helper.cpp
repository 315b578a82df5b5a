/*
 * Turns the state of an innings into a predicted score, wickets and balls. A rate an over is
 * worked out from the batting still left, and both the score and the length of a successful chase
 * are derived from it. That rate holds a random part drawn afresh at each use, so two calls with
 * the same state can differ. Interim predictions skip the rate and scale the target and the length
 * by the place in the order.
 */
#include "game/match/play/scoring/auto_score_helper.h"

#include "base/random.h"
#include "game/match/play/scoring/score.h"

namespace game::AutoScoreHelper {
namespace {

using base::RandomFloat;
using base::RandomInt;

struct WicketsToFall {
    int overs;
    int min;
    int max;
};

// RandomInt leaves out its upper bound, so the row for 20 overs adds 3 to 6 wickets. A length
// without a row adds none.
constexpr WicketsToFall WICKETS_TO_FALL[] = {{2, 0, 2}, {5, 1, 3}, {10, 2, 4}, {20, 3, 7}, {50, 5, 11}};
/// With no more balls than this left, no further wicket is predicted.
constexpr int CLOSING_BALLS = 7;

int Nearest(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// The runs an over that the side still has in it, give or take half a run. It falls as players are
/// dismissed.
float RateLeft(const InningsState& state) {
    // With a rate of 6.1, a rank of 60, 3 of 6 batsmen and 5 of 5 bowlers left, this gives 6 * 0.6
    // / 6 * 3 = 1.8 plus 6 * 0.4 / 5 * 5 = 2.4, so 4.2 before the random part. A group with a
    // total of nought adds nothing, which avoids dividing by it.
    const float rate = state.potentialRunRate >= 0 ? state.potentialRunRate - 0.1f : state.potentialRunRate;
    const auto share = [&](int percent, int total, int remaining) {
        return total == 0 ? 0
                          : rate * (static_cast<float>(percent) / 100) / static_cast<float>(total) *
                                static_cast<float>(remaining);
    };
    return share(state.battingTeamRank, state.totalBatsmen, state.remainingBatsmen) +
           share(100 - state.battingTeamRank, state.totalBowlers, state.remainingBowlers) +
           RandomFloat(-0.5f, 0.5f);
}

int GetPredictedScore(const InningsState& state) {
    if (state.targetScore == 1) return 1;
    return state.curScore + Nearest(RateLeft(state) / BALLS_PER_OVER * static_cast<float>(state.predBalls));
}

int GetPredictedWickets(const InningsState& state, Mode mode) {
    if (state.targetScore == 1) return 0;
    const int fallen = ELEVEN - state.remainingBatsmen - state.remainingBowlers;
    const int length = state.totalOvers * BALLS_PER_OVER;
    if (mode == Mode::FIVEOVERS_AUTOPLAY) {
        // Adds 0 or 1 wicket in a 50-over match, 0 to 2 in the others.
        return state.predBalls >= length ? 0 : fallen + RandomInt(0, state.totalOvers == 50 ? 2 : 3);
    }
    const auto* range = std::ranges::find(WICKETS_TO_FALL, state.totalOvers, &WicketsToFall::overs);
    const bool moreFall = range != std::end(WICKETS_TO_FALL) && length - state.ballsComplete > CLOSING_BALLS;
    return std::min(fallen + (moreFall ? RandomInt(range->min, range->max) : 0), MAX_WICKETS);
}

/// The ball on which the target is reached.
int GetPredictedBalls(const InningsState& state) {
    if (state.targetScore == 1) return 1;
    const float rate = RateLeft(state);
    if (rate <= 0) return state.ballsComplete;
    // 60 runs needed at 6 an over take 60 balls. The sum returned may pass the end of the innings;
    // GetPredictionResults cuts it back.
    const float balls = static_cast<float>((state.targetScore - state.curScore) * BALLS_PER_OVER) / rate;
    return state.ballsComplete + static_cast<int>(std::floor(
                                     std::min(balls, static_cast<float>(state.totalOvers * BALLS_PER_OVER))));
}

/// The share of `total` that is usual at that place in the order, and always a little more than there is
/// already.
int Interim(float total, int soFar, int nextBatsmanBO) {
    // With ten wickets, a total of 150 and place 5, the usual share is 60. A side already on 70
    // gets 70 + 12 = 82.
    const int usual = Nearest(static_cast<float>(nextBatsmanBO - 1) / MAX_WICKETS * total);
    if (soFar != 0 && soFar >= usual) return soFar + Nearest(static_cast<float>(usual) * 0.2f);
    return soFar < 0 ? 0 : usual;
}

}  // namespace

SWOResult GetPredictionResults(const InningsState& state, Mode mode) {
    const int length = state.totalOvers * BALLS_PER_OVER;
    SWOResult result{GetPredictedScore(state), GetPredictedWickets(state, mode), length};
    if (mode == Mode::FIVEOVERS_AUTOPLAY) {
        result.balls = state.predBalls + state.ballsComplete;
    } else if (state.innings != 1 && result.score >= state.targetScore) {
        // The score is cut to the target, as a chase ends there, and the wickets stay below the
        // limit because a side that is all out cannot have won this way.
        result = {state.targetScore, std::min(result.wickets, MAX_WICKETS - 1), GetPredictedBalls(state)};
    }
    result.balls = std::min(result.balls, length);
    return result;
}

SWOResult GetInterimPredictionResults(const InningsState& state, int nextBatsmanBO) {
    return {
        Interim(static_cast<float>(state.targetScore) + RandomFloat(-11, 11), state.curScore, nextBatsmanBO),
        nextBatsmanBO - 1,
        Interim(static_cast<float>(state.totalOvers * BALLS_PER_OVER + RandomInt(-6, 6)), state.ballsComplete,
                nextBatsmanBO)};
}

float ConvertBallsToOvers(int balls) {
    const int overs = balls / BALLS_PER_OVER;
    return static_cast<float>(overs) + static_cast<float>(balls % BALLS_PER_OVER) / 10;
}

int ConvertOversToBalls(float overs) {
    const float whole = std::floor(overs);
    return static_cast<int>(whole) * BALLS_PER_OVER + static_cast<int>((overs - whole) * 10);
}

}  // namespace game::AutoScoreHelper
