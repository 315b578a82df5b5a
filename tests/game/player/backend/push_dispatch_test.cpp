// Pushes that the game must turn down by itself, whatever the server lets through.

#include "game/player/backend/facebook_controller.h"
#include "services/backend.h"
#include "services/phone/phone.h"
#include "support/menu_test.h"

namespace game {
namespace {

class PushDispatch : public support::MenuTest {
protected:
    void SetUp() override {
        ReachHome();
        FacebookController::Instance->facebookFriendDataDict["ben"].onlineData = {.nickName = "Ben",
                                                                                  .flagId = "../Logo"};
    }

    void Push(const services::PushMessage& message) {
        services::TheBackend().pushReceived(message);
        RunFor(SETTLING_TIME);
    }
};

TEST_F(PushDispatch, OnlyAFriendsInvitationToARealRoomOpensTheBanner) {
    const services::PushMessage ignored[] = {
        {{"msgType", "invite"}, {"challengerFbId", "stranger"}, {"roomId", "0"}},
        {{"msgType", "gamefriend-invite"}, {"challengerFbId", "ben"}, {"roomId", "0"}},
        {{"msgType", "invite"}, {"challengerFbId", "ben"}, {"roomId", "99"}},
        {{"msgType", "invite"}, {"challengerFbId", "ben"}, {"roomId", "-1"}},
        {{"msgType", "invite"}, {"challengerFbId", "ben"}},
        {{"msgType", "invite-reply"}, {"response", "yes"}, {"gameRoomName", "KVRLPVTROOMa1bXyZ"}},
    };
    for (const services::PushMessage& message : ignored) {
        Push(message);
        ASSERT_TRUE(UiManager::Find()) << testing::PrintToString(message);
        EXPECT_FALSE(Shows("challengeBanner") || Deck().isBusy) << testing::PrintToString(message);
    }

    const services::PushMessage invitation{{"msgType", "invite"}, {"challengerFbId", "ben"}, {"roomId", "1"}};
    Menu().isInFtueFlow = true;
    Push(invitation);
    EXPECT_FALSE(Shows("challengeBanner"));
    Menu().isInFtueFlow = false;
    Push(invitation);
    EXPECT_TRUE(Shows("challengeBanner") && Deck().isBusy);
    Push({{"msgType", "invite-cancel"}});
    EXPECT_FALSE(Shows("challengeBanner") || Deck().isBusy);
}

// News comes as a push without a kind, and is shown a few seconds at a time: a flood of it waits in a
// table of its own size.
TEST_F(PushDispatch, NewsThatFloodsInWaitsNoLongerThanAPhoneKeeps) {
    for (int line = 0; line < 1000; ++line) {
        services::TheBackend().pushReceived(
            {{"title", "Fancy a match?"}, {"body", fmt::format("Ben {}", line)}});
    }
    RunFor(1);
    EXPECT_GE(services::ThePhone().notifications.Pending().size(), 8u);
    EXPECT_LT(services::ThePhone().notifications.Pending().size(), 1000u);
}

}  // namespace
}  // namespace game
