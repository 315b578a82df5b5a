#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/screens/backend/leader_booard_ui_manager.h"
#include "server/admin/admin.h"
#include "support/menu_test.h"

namespace game {
namespace {

class LeagueScreen : public support::MenuTest {
protected:
    /// Three matches in, with one win on the board.
    void SetUp() override {
        ReachHome();
        Preferences::SetInt("ShowedLeaderBoard", 1);
        Deck().TotalMatches = 3;
        LeaderBoardManager::Instance->UpdateUserScoreInLeaderboard(100);
        RunFor(1);
    }

    void Admin(const std::vector<std::string>& words) {
        server::RunAdminCommand({profile / "server"}, words);
    }

    /// Backs out of whatever greets the player ahead of the league's news.
    void RelaunchUntil(const std::string& button) {
        Launch();
        for (int press = 0; press < 5 && !CanTap(button); ++press) PressBack();
    }

    static LeaderBooardUiManager& Screen() { return *FindOfType<LeaderBooardUiManager>(); }

    /// From the promotion's panel: its kit bag pays, and the next start tells nothing more.
    void ExpectThePromotionPaidOnce() {
        const int coins = Deck().Coins;
        Tap("promoted/panel/body/ok");
        EXPECT_TRUE(Menu().isInKitBagResults);
        TapThroughKitBag();
        EXPECT_GT(Deck().Coins, coins);

        Launch();
        EXPECT_FALSE(LeaderBoardManager::Instance->isPromoted);
        EXPECT_FALSE(Screen().IsOpen());
    }

    /// The player's score in the table the server last sent.
    static std::string Score() {
        for (const wire::UserList& row : LeaderBoardManager::Instance->currTableStatus.userList) {
            if (row.userId == BackendManager2::GetUserID()) return row.score;
        }
        return std::string();
    }
};

TEST_F(LeagueScreen, ListsANewcomerOnceHisFirstGainIsTakenAndAfterTheNextLaunch) {
    // The start-up fetch found him in no table; the gain seated him.
    EXPECT_EQ(TextOf("home/league/label"), "BEGINNER");
    Tap("home/league");
    EXPECT_FALSE(CanTap("firstTime/ok"));
    EXPECT_EQ(TextOf("table/row/playerName"), Deck().NickName);
    PressBack();

    Admin({"end-season", "184000"});
    Launch();
    CloseGreetings();
    EXPECT_EQ(TextOf("home/league/label"), "BEGINNER");
    Tap("home/league");
    EXPECT_TRUE(TextOf("countdown").starts_with("2D : 3H : 6M : ")) << TextOf("countdown");

    std::vector<Ref<Node>> rows = Screen().node->Find("table/row")->Parent()->Children();
    std::erase_if(rows, [](const Ref<Node>& row) { return !row->IsActive(); });
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows[15]->name, "promotionLine");
    EXPECT_EQ(rows[0]->Find<Text>("playerName")->Value(), Deck().NickName);
    EXPECT_EQ(rows[0]->Find<Text>("score")->Value(), "100");

    Tracked listener;
    std::vector<std::string> chosen;
    Screen().playerChosen.Add(&listener,
                              [&](const CurrentOnlineData& player) { chosen.push_back(player.nickName); });
    for (int row : {0, 1}) TapAt(rows[row]->Require<Widget>()->ScreenRect().Center());
    RunFor(1);
    EXPECT_EQ(chosen, std::vector{rows[1]->Find<Text>("playerName")->Value()});

    PressBack();
    Tap("allLeagues");
    Tap("divisions/done");
    EXPECT_TRUE(Screen().node->Find("table")->IsActive());
    EXPECT_FALSE(Screen().node->Find("divisions")->IsActive());
}

TEST_F(LeagueScreen, TheBackKeyOnTheWelcomeLeadsOnToTheTableAsItsButtonDoes) {
    Preferences::SetInt("ShowedLeaderBoard", 0);
    Screen().CheckForPromotionAndRelegation();
    RunFor(1);
    ASSERT_TRUE(CanTap("welcome/ok"));
    PressBack();
    RunFor(1);
    EXPECT_FALSE(Screen().node->Find("welcome")->IsActive());
    EXPECT_TRUE(Screen().IsOpen()) << "the press closes the welcome, not the league beneath it";
    EXPECT_EQ(TextOf("table/row/playerName"), Deck().NickName);
    EXPECT_EQ(Preferences::GetInt("ShowedLeaderBoard"), 1) << "the welcome has been seen";
    PressBack();
    RunFor(1);
    EXPECT_FALSE(Screen().IsOpen());
}

TEST_F(LeagueScreen, AGainTheServerRefusedIsSentAgainAndCountsOnce) {
    // A banned player can write nothing, as a full disk lets the server write nothing.
    Admin({"ban", BackendManager2::GetUserID()});
    LeaderBoardManager::Instance->UpdateUserScoreInLeaderboard(50);
    RunFor(1);
    Admin({"unban", BackendManager2::GetUserID()});
    RunFor(11);
    EXPECT_EQ(Score(), "150");

    // Every later push finds nothing more owed.
    LeaderBoardManager::Instance->UpdateUserScoreInLeaderboard(0);
    RunFor(11);
    EXPECT_EQ(Score(), "150");
}

TEST_F(LeagueScreen, AGainWaitsForTheSaveToBookItsMatchAndGoesWithAMatchThatNeverEnded) {
    // Won, and the game killed before its save booked the match: the next start finds it under way.
    Deck().isGamePlayStarted = true;
    Deck().SaveData();
    LeaderBoardManager::Instance->UpdateUserScoreInLeaderboard(50, Deck().TotalMatches + 1);
    RunFor(11);
    EXPECT_EQ(Score(), "100") << "sent before the save booked its match";
    Launch();
    CloseGreetings();
    RunFor(11);
    EXPECT_EQ(Deck().TotalMatches, 4) << "booked as the loss it was entered as";
    EXPECT_EQ(Score(), "100");

    LeaderBoardManager::Instance->UpdateUserScoreInLeaderboard(70, Deck().TotalMatches + 1);
    ++Deck().TotalMatches;
    LeaderBoardManager::Instance->PushOwedIfIdle();
    RunFor(1);
    EXPECT_EQ(Score(), "170");
}

TEST_F(LeagueScreen, APromotionPaysItsKitBagOnce) {
    Admin({"end-season"});
    RelaunchUntil("leagueOver/panel/body/ok");
    EXPECT_EQ(TextOf("placing"), "YOU COMPLETED 1st");
    Tap("leagueOver/panel/body/ok");
    EXPECT_EQ(TextOf("promoted/panel/body/name"), "ROOKIE");

    ExpectThePromotionPaidOnce();
}

// The server tells the news once; the game is closed on it, before the prize is handed over.
TEST_F(LeagueScreen, APromotionLeftUnseenToIsToldAgainAtTheNextStartAndPaidOnce) {
    Admin({"end-season"});
    RelaunchUntil("leagueOver/panel/body/ok");
    RelaunchUntil("leagueOver/panel/body/ok");
    Tap("leagueOver/panel/body/ok");
    EXPECT_EQ(TextOf("promoted/panel/body/name"), "ROOKIE");
    Launch();
    ASSERT_TRUE(RunUntil([&] {
        if (!CanTap("promoted/panel/body/ok")) Tap("leagueOver/panel/body/ok");
        return CanTap("promoted/panel/body/ok");
    }));

    ExpectThePromotionPaidOnce();
}

}  // namespace
}  // namespace game
