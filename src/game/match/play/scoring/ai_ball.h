// Makes up the computer opponent's innings, one value for each ball that the user faces.
// The match's difficulty steers his total beside the user's; the shaping that follows keeps it looking human.
#pragma once

#include "game/records/data/computer_opponent.h"

namespace game {

/// A wicket is booked as minus five runs, or as minus ten under the double-runs power-up.
inline constexpr int WICKET_VALUE = -5;
inline constexpr int DOUBLED_WICKET_VALUE = -10;

/// The lowest share of skill against the bowler for each band of batsmen.
struct PowerBands {
    float easy = 0.35f;
    float medium = 0.25f;
    float hard = 0.2f;
};

struct OpponentTally {
    int totalScore = 0;
    int totalWicketDown = 0;
    int totalBall = 0;
    int iContinuousSixCount = 0;
    int iContinuousFourCount = 0;
    int iContinuousWicketCount = 0;
    /// Balls in a row on which his value was the user's.
    int iContinuousSameRunsCount = 0;
};

struct AiBallSituation {
    AI_DIFFICULTY difficulty{};
    PLAYER_CATEGORY category{};
    /// The user's innings, this ball included.
    int ballsComplete = 1;
    int lastBallScore = 0;
    int playerScore = 0;
    int ballsRemaining = -1;

    int matchOvers = 1;
    int totalMatches = 0;
    float batsmanPower = 0.5f;
    PowerBands bands;
    bool powerUp = false;

    /// After the first over.
    bool IsLate() const { return ballsComplete > 6; }
};

/// Swaps a slow start for a fast one, or back, to suit the opening batsman. A win stays a win.
AI_DIFFICULTY ChooseStartStyle(const AiBallSituation& situation);

/// What the difficulty asks for on this ball, before any shaping.
struct AiIntent {
    int value = 0;
    /// The power-up is already in the value.
    bool doubled = false;
};

AiIntent AiIntentFor(const AiBallSituation& situation, const OpponentTally& tally);

/// The ball's value. Only the tally's streaks are moved.
int ShapeAiBall(AiIntent intent, const AiBallSituation& situation, OpponentTally& tally);

/// The lesson's second ball leaves the computer behind the user.
int HoldBackLessonBall(int value, int playerScore, int totalScore);

}  // namespace game
