/*
 * Judges a chase whose target rain has revised, from the runs made and the balls bowled.
 */
#include "game/match/core/revised_target.h"

#include "game/match/scoring/score.h"

namespace game {
namespace {

/// More than six sixes an over.
constexpr float HOPELESS_RUN_RATE = 37;

}  // namespace

int RainState::BallsLeft(int ballsComplete) const {
    return static_cast<int>(dlsNewTotOvers) * BALLS_PER_OVER - ballsComplete;
}

std::optional<MatchResult> RainState::RevisedChaseResult(int runs, int ballsComplete) const {
    if (dlsNewTarget <= 0) return std::nullopt;
    const int needed = dlsNewTarget - runs;
    const int ballsLeft = BallsLeft(ballsComplete);
    const int oversComplete = ballsComplete / BALLS_PER_OVER;
    if (needed <= 0 && ballsLeft >= 0) return MatchResult::RunsComplete;
    // One run short with no balls left means the scores are level, so this must come before the
    // test for defeat.
    if (needed == 1 && ballsLeft <= 0) return MatchResult::MatchTied;
    // Only whole overs count as used: after 35 balls of 10 overs, five remain and needing more
    // than 185 is hopeless.
    const bool hopeless =
        static_cast<float>(needed) > HOPELESS_RUN_RATE * (dlsNewTotOvers - static_cast<float>(oversComplete));
    if (hopeless || (needed > 0 && ballsLeft <= 0)) return MatchResult::TotalOversComplete;
    return std::nullopt;
}

}  // namespace game
