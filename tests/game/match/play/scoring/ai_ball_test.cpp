/*
 * Plays short duels between a random user and the computer and checks that each difficulty keeps
 * the computer's share of wins within its range. For each ball AiIntentFor proposes a value from
 * the situation and the tally, ShapeAiBall turns it into the final one, and the tally carries it
 * to the next ball. The other tests call the shaping and the choice of start directly with
 * hand-made situations.
 */
#include "game/match/play/scoring/ai_ball.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace game {
namespace {

using enum AI_DIFFICULTY;

/// The computer's lead after two overs against a user who scores freely.
int PlayDuel(AI_DIFFICULTY difficulty) {
    constexpr int USER_BALLS[] = {1, 2, 4, 4, 6, 0};
    AiBallSituation ball{.difficulty = difficulty, .matchOvers = 2, .totalMatches = 9};
    OpponentTally tally;
    // The user's ball is booked before the computer answers it, so ballsRemaining runs from 11
    // down to 0.
    for (ball.ballsComplete = 1; ball.ballsComplete <= 12; ++ball.ballsComplete) {
        ball.lastBallScore = base::Random().Pick(USER_BALLS);
        ball.playerScore += ball.lastBallScore;
        ball.ballsRemaining = 12 - ball.ballsComplete;
        ball.powerUp = ball.ballsComplete == 8;
        const int value = ShapeAiBall(AiIntentFor(ball, tally), ball, tally);
        // The eighth ball counts double, which leaves -10 or an even number up to 12. On the
        // others 5 is the one value from 0 to 6 that must not occur.
        const bool plausible = ball.powerUp ? value == -10 || (value >= 0 && value <= 12 && value % 2 == 0)
                                            : value == -5 || (value >= 0 && value <= 6 && value != 5);
        EXPECT_TRUE(plausible) << value << " at difficulty " << static_cast<int>(difficulty);
        tally.totalScore += value;
        tally.totalWicketDown += value == WICKET_VALUE;
        ++tally.totalBall;
    }
    return tally.totalScore - ball.playerScore;
}

TEST(AiBall, EachDifficultySteersTheResultWithPlausibleBalls) {
    struct Case {
        AI_DIFFICULTY difficulty;
        int leastWins;
        int mostWins;
    };
    const Case cases[] = {{AI_Lose, 0, 2},
                          {AI_Competitive_Lose, 0, 5},
                          {AI_SupriseLose, 0, 25},
                          {AI_Win, 80, 100},
                          {AI_Competitive_Win, 80, 100},
                          {AI_Random, 15, 85},
                          {AI_SlowStart_Win, 30, 100},
                          {AI_AggressiveStart_Win, 60, 100},
                          {AI_SlowStart_Lose, 0, 100},
                          {AI_AggressiveStart_Lose, 0, 100}};
    for (const Case& c : cases) {
        int wins = 0;
        // A tie returns 0 and is no win. Dividing 500 duels by 5 gives a percentage rounded down,
        // so a ceiling of 2 admits up to 14 wins.
        for (int duel = 0; duel < 500; ++duel) wins += PlayDuel(c.difficulty) > 0;
        EXPECT_GE(wins / 5, c.leastWins) << static_cast<int>(c.difficulty);
        EXPECT_LE(wins / 5, c.mostWins) << static_cast<int>(c.difficulty);
    }
}

TEST(AiBall, ShapingLimitsWicketsAndSettlesAnAddedOver) {
    const auto shape = [](AiIntent intent, AiBallSituation ball, OpponentTally tally) {
        return ShapeAiBall(intent, ball, tally);
    };
    EXPECT_EQ(shape({-5}, {}, {.totalWicketDown = 8}), 0);
    EXPECT_EQ(shape({-5}, {.powerUp = true}, {}), -10);
    EXPECT_EQ(shape({3}, {.powerUp = true}, {}), 6);
    EXPECT_EQ(shape({3, true}, {.powerUp = true}, {}), 4);
    // Behind at 18 to 20, a planned 6 is cut to 1 and leaves 19. In the next line, ahead at 21 to
    // 20, a planned 0 grows to 6 and leaves 27.
    EXPECT_EQ(shape({6}, {.lastBallScore = 2, .playerScore = 20}, {.totalScore = 18, .totalBall = 9}), 1);
    EXPECT_EQ(shape({0}, {.lastBallScore = 4, .playerScore = 20}, {.totalScore = 21, .totalBall = 9}), 6);
}

TEST(AiBall, TheStartSuitsTheBatsmanButAWinStaysAWin) {
    // Only the start half of the difficulty gives way to the batsman's power; the Win or Lose half
    // is kept, and AI_Random has no start to change.
    EXPECT_EQ(ChooseStartStyle({.difficulty = AI_AggressiveStart_Win, .batsmanPower = 0.25f}),
              AI_SlowStart_Win);
    EXPECT_EQ(ChooseStartStyle({.difficulty = AI_SlowStart_Lose, .batsmanPower = 0.5f}),
              AI_AggressiveStart_Lose);
    EXPECT_EQ(ChooseStartStyle({.difficulty = AI_Random, .batsmanPower = 0.1f}), AI_Random);
}

}  // namespace
}  // namespace game
