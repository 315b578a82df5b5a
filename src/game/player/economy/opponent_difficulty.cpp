/*
 * Chooses how hard the computer opponent plays and keeps the choice in shared game state.
 * `SetAITeamCategory` rates the player's eleven, then has `SetAIDifficulty` plan from the player's
 * current form, and may afterwards turn a losing opponent into a surprise one.
 */
#include "game/player/economy/opponent_difficulty.h"

#include "base/random.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/computer_opponent.h"

namespace game::GameData {
namespace {

UserForm CurrentForm() {
    const UserDeckManager& user = *UserDeckManager::Instance;
    const std::vector<RoomInfo>& rooms = CardBankManager::Instance->allRoomsData.roomInfos;
    const int room = user.CurrentPlayRoomIndex;
    // A room index outside the list counts as a free room. With 500 coins and a fee of 200, the
    // form shows 300.
    const int fee = room >= 0 && room < std::ssize(rooms) ? rooms[room].entryFee : 0;
    return {.totalMatches = user.TotalMatches,
            .winStreak = user.CurrentStreak,
            .sessionLossStreak = user.SessionLossStreak,
            .coinsAfterFee = user.Coins - fee,
            .roomIndex = room,
            .hasJustPurchased = isCardPurchaseHappenedBeforeMatch,
            .isFirstTimeMatch = isGamePlay_FTUE};
}

}  // namespace

void SetAITeamCategory(int /*iCommon*/, int iRare, int iEpic, int iLegend) {
    using enum AI_DIFFICULTY;
    constexpr int MATCHES_BEFORE_SURPRISES = 3;
    constexpr int SURPRISE_PERCENT = 50;

    player_Category = CategoryOfEleven(iRare, iEpic, iLegend);
    SetAIDifficulty(player_Category == PLAYER_CATEGORY::Ultimate ? AI_Competitive_Win : AI_Random);

    // An opponent who is going to lose should not always look like it.
    const bool isLosing = aI_DIFFICULTY == AI_Lose || aI_DIFFICULTY == AI_Competitive_Lose ||
                          aI_DIFFICULTY == AI_AggressiveStart_Lose;
    const bool isSettledIn =
        UserDeckManager::Instance->TotalMatches >= MATCHES_BEFORE_SURPRISES && !isGamePlay_FTUE;
    // Written straight to the state, without a new plan, so `isConnectToAI` stays as the plan left
    // it. This must come after `SetAIDifficulty`, whose result `isLosing` reads.
    if (isSettledIn && isLosing && RandomInt(0, 100) < SURPRISE_PERCENT) aI_DIFFICULTY = AI_SupriseLose;
}

void SetAIDifficulty(AI_DIFFICULTY difficulty) {
    // The previous difficulty is an input to the plan, so it is passed before being overwritten.
    const OpponentPlan plan = PlanOpponent(difficulty, aI_DIFFICULTY, CurrentForm());
    aI_DIFFICULTY = plan.difficulty;
    // Only raises the flag; a plan that does not skip the search leaves it as it was.
    if (plan.skipsHumanSearch) isConnectToAI = true;
}

}  // namespace game::GameData
