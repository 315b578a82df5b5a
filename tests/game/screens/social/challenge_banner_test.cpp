// A friend's challenge, on the banner that brings it in: declined, or accepted, even by a player whose
// friends' list came again without the challenger.
#include "game/player/backend/backend_manager2.h"
#include "game/player/social/game_friends_controller.h"
#include "support/menu_test.h"

namespace game {
namespace {

class ChallengeBanner : public support::MenuTest {
protected:
    /// Asha challenges the user in the first room, and is then gone from his friends.
    void ChallengedByAFriendWhoLeaves() {
        FriendData asha;
        asha.onlineData.nickName = "Asha";
        asha.onlineData.myUserTokenId = "token-of-asha";
        asha.onlineData.myUserSaveId = "save-of-asha";
        GameFriendsController::Instance->gameFriendsDataDict["asha"] = asha;
        BackendManager2::challengePushed("asha", "0", true);
        RunFor(1);
        ASSERT_TRUE(CanTap("challengeBanner/decline"));
        EXPECT_TRUE(Deck().isBusy);
        GameFriendsController::Instance->gameFriendsDataDict.erase("asha");
    }

    static bool IsMatchmaking() { return engine::Scenes::CurrentName() == scenes::MATCHMAKING; }
};

TEST_F(ChallengeBanner, AChallengeFromAFriendWhoIsGoneIsStillDeclined) {
    ReachHome();
    ChallengedByAFriendWhoLeaves();
    Tap("challengeBanner/decline");
    RunFor(1);
    EXPECT_FALSE(CanTap("challengeBanner/decline"));
    EXPECT_FALSE(Deck().isBusy);
    EXPECT_FALSE(IsMatchmaking());
}

TEST_F(ChallengeBanner, AChallengeFromAFriendWhoIsGoneIsStillAccepted) {
    ReachHome();
    Deck().Coins = 100'000;
    ChallengedByAFriendWhoLeaves();
    Tap("challengeBanner/accept");
    ASSERT_TRUE(RunUntil([] { return IsMatchmaking(); }, 10));
    EXPECT_EQ(GameData::friendsUserId, "asha");
    EXPECT_FALSE(GameData::friendsRoomName.empty());
}

}  // namespace
}  // namespace game
