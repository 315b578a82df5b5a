// What the game gives away: the login calendar, the objectives, the welcome-back coins and the inbox.
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/player/store/iap_message_manager.h"
#include "server/admin/admin.h"
#include "server/server.h"
#include "services/backend.h"
#include "support/store_test.h"

namespace game {
namespace {

// Tests here change the deck straight through Deck() and play through the screens. Where a reward
// has to outlast the session, they call Launch again before they read it.
class Rewards : public support::StoreTest {
protected:
    // Runs the admin command inside the test, against the server folder under this test's profile,
    // so the gift waits for the same user that the game signs in as. The tests launch afterwards
    // to have it listed.
    void SendGift(int cash) {
        server::RunAdminCommand({.dataFolder = profile / "server", .seedFolder = AssetsFolder() / "seed"},
                                {"send-gift", MyPluginManager::UserId(), std::to_string(cash)});
    }
};

TEST_F(Rewards, TheCalendarPaysOnceADayHoweverOftenBackIsPressed) {
    ComeBackAfter(25);
    EXPECT_EQ(Says("calendar/streak"), "CONTINUOUS LOGIN - DAY 2");
    const int cash = Deck().Cash;
    // The first press claims the day; the other four must find nothing left to pay.
    for (int press = 0; press < 5; ++press) PressBack();
    // Day 2 sits at index 1, as the table counts from 0.
    EXPECT_EQ(Deck().Cash, cash + Deck().storeCardData.dailyRewardValues[1].rewardValue);
    EXPECT_EQ(Deck().userDailyRewardGameData.claimedDaysCount, 2);
    RunFor(4);
    EXPECT_EQ(Says("calendar/claimed/note"), "COME BACK TOMORROW TO COLLECT YOUR REWARD");

    ComeBackAfter(23);
    EXPECT_FALSE(Shows("calendar"));
    // The hours add up: 23 + 26 = 49 since the claim, more than two days, so the streak starts
    // over at day 1 instead of going on to day 3.
    ComeBackAfter(26);
    EXPECT_EQ(Says("calendar/streak"), "CONTINUOUS LOGIN - DAY 1");
}

/// Long captions such as "NEW LEGEND PLAYER CARD" take two lines before they shrink, and stay at the size
/// that body text never goes under.
TEST_F(Rewards, TheCalendarsCaptionsKeepTheirSize) {
    constexpr float SMALLEST_TEXT = 24;
    ComeBackAfter(25);
    engine::UiSystem::Report();
    int captions = 0;
    for (const engine::Ref<engine::Node>& day : At("calendar/days")->Children()) {
        engine::Widget* caption = engine::Widget::Of(day->Find("reward").Get());
        if (!day->IsActive() || caption->text->Value().empty()) continue;
        // The caption is set in the room left inside its padding, because the font size to check
        // is the one that comes out of that fitting.
        const engine::TextBlock& block =
            caption->text->SetIn(caption->extent - caption->placement.padding.Total());
        EXPECT_GE(block.fontSize, SMALLEST_TEXT) << caption->text->Value();
        ++captions;
    }
    // Without the count, a calendar whose days were all skipped above would pass.
    EXPECT_EQ(captions, 28);
}

TEST_F(Rewards, TicketAndCardDaysAreKept) {
    constexpr int TICKET_ROW = 3, PLAYER_ROW = 6;
    const size_t players = Deck().MyPlayerCards.size();
    for (const int row : {TICKET_ROW, TICKET_ROW + 1, PLAYER_ROW}) {
        // The count of days claimed is also the row of the next reward: a count of 3 makes the
        // next claim day 4, at index 3.
        Deck().userDailyRewardGameData.claimedDaysCount = row;
        ComeBackAfter(25);
        Touch("calendar/claim");
    }
    // Launching again makes the checks read what was stored for the player.
    Launch();
    EXPECT_EQ(Deck().ticketData.bronzeTickets, 1);
    EXPECT_EQ(Deck().MyPlayerCards.size(), players + 1);
}

TEST_F(Rewards, AnObjectiveIsDoubledOnlyByAWholeVideo) {
    Touch("home/objectives");
    EXPECT_FALSE(At("objectivesPanel/one/claim")->IsActive());
    PressBack();
    // The flags are set while the panel is closed, so that opening it again shows both objectives
    // as complete.
    Deck().userDailyObjectivesData.objOneComplete = Deck().userDailyObjectivesData.objThreeComplete = true;
    const int cash = Deck().Cash;

    Touch("home/objectives");
    Watch("objectivesPanel/one/double", "cancel");
    EXPECT_EQ(Deck().Cash, cash);
    Watch("objectivesPanel/one/double");
    // Objective one is worth 3, so a whole video pays 6; objective three, claimed plainly below,
    // adds its single 4.
    EXPECT_EQ(Deck().Cash, cash + 6);
    Touch("objectivesPanel/three/claim");
    Launch();
    EXPECT_EQ(Deck().Cash, cash + 6 + 4);
    EXPECT_TRUE(Deck().userDailyObjectivesData.isObjOneClaimed);
}

TEST_F(Rewards, ADoubledClaimPaysTheObjectiveThatAskedForTheVideo) {
    Touch("home/objectives");
    PressBack();
    Deck().userDailyObjectivesData.objOneComplete = Deck().userDailyObjectivesData.objThreeComplete = true;
    const int cash = Deck().Cash;
    Touch("home/objectives");
    Watch("objectivesPanel/three/double", "cancel");
    // The cancelled video leaves objective three as the one that asked. A reward for another
    // placement must not pay it.
    Hub().AddRewards(PlacementKeys::ADS_KEY_EARN_COINS);
    EXPECT_FALSE(Deck().userDailyObjectivesData.isObjThreeClaimed);

    // The key names objective one, yet the payment goes to the objective whose button was pressed:
    // three, at 2 * 4 = 8. Sending the key a second time adds nothing, since the claim is used up.
    Hub().AddRewards(PlacementKeys::OBJECTIVE_ONE_DOUBLE_REWARD);
    EXPECT_EQ(Deck().Cash - cash, 2 * 4);
    EXPECT_TRUE(Deck().userDailyObjectivesData.isObjThreeClaimed);
    EXPECT_FALSE(Deck().userDailyObjectivesData.isObjOneClaimed);
    Hub().AddRewards(PlacementKeys::OBJECTIVE_ONE_DOUBLE_REWARD);
    EXPECT_EQ(Deck().Cash - cash, 2 * 4);
}

TEST_F(Rewards, WelcomeBackCoinsNeedTheirOwnVideo) {
    const int coins = Deck().Coins;
    At("welcomeBack")->SetActive(true);
    At("welcomeBack/free")->SetActive(false);
    RunFor(SETTLING_TIME);
    // A finished video from another placement leaves the coins alone, even with the panel open.
    Hub().AddRewards(PlacementKeys::ADS_KEY_KIT_BAG_EXTRA_REWARD);
    EXPECT_EQ(Deck().Coins, coins);
    Watch("welcomeBack/watch");
    EXPECT_EQ(Deck().Coins, coins + 1000);
    EXPECT_FALSE(Shows("welcomeBack"));
}

TEST_F(Rewards, EachGiftIsPaidOnce) {
    SendGift(50);
    SendGift(50);
    const int cash = Deck().Cash;
    Launch();
    CloseGreetings();
    EXPECT_EQ(Says("home/inbox/unread"), "2");

    Touch("home/inbox");
    for (int gift = 0; gift < 2; ++gift) {
        // The same child index serves both rounds, because a gift that has been opened and paid
        // leaves the list.
        Touch(At("inboxPanel/messages")->Child(1));
        Touch("opened/action");
        RunFor(5);
    }
    EXPECT_TRUE(At("inboxPanel/empty")->IsActive());
    // A gift that was paid but not removed would come back at this launch; the total has to stay
    // at 50 + 50.
    Launch();
    EXPECT_EQ(Deck().Cash, cash + 100);
    EXPECT_TRUE(IapMessageManager::Instance->IndoxMessages.empty());
}

TEST_F(Rewards, AGiftWhoseDeletionFailedIsNotListedAgain) {
    SendGift(50);
    Launch();
    // Being signed out is what makes the deletion fail, so the next launch meets a gift that the
    // player has already dismissed.
    services::TheBackend().SignOut();
    IapMessageManager::Instance->DeleteMessage(IapMessageManager::Instance->IndoxMessages.at(0).id);
    Launch();
    EXPECT_TRUE(IapMessageManager::Instance->IndoxMessages.empty());
}

}  // namespace
}  // namespace game
