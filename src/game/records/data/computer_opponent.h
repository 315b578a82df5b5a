// How the computer opponent of an online match means to play, and the rule that decides it.
// The rule keeps new and losing players in the game and checks long winning streaks.
#pragma once

namespace game {

enum class AI_DIFFICULTY {
    AI_Lose,
    AI_Competitive_Lose,
    AI_Win,
    AI_Competitive_Win,
    AI_Random,
    AI_SlowStart_Win,
    AI_AggressiveStart_Win,
    AI_SlowStart_Lose,
    AI_AggressiveStart_Lose,
    AI_SupriseLose,
};

/// Strength band of the user's eleven.
enum class PLAYER_CATEGORY { Amature, Beginer, Pro, Legend, Ultimate };

/// What the choice of behaviour knows about the user.
struct UserForm {
    int totalMatches = 0;
    int winStreak = 0;
    int sessionLossStreak = 0;
    int coinsAfterFee = 0;
    int roomIndex = 0;
    bool hasJustPurchased = false;
    bool isFirstTimeMatch = false;
};

struct OpponentPlan {
    AI_DIFFICULTY difficulty;
    bool skipsHumanSearch;
};

PLAYER_CATEGORY CategoryOfEleven(int rares, int epics, int legends);

/// `current` stands when no rule has anything to say.
OpponentPlan PlanOpponent(AI_DIFFICULTY requested, AI_DIFFICULTY current, const UserForm& user);

}  // namespace game
