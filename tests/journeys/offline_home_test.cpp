// The offline road's title and home, played on the real game: the wallet, the pages and pop-ups, the cups,
// the spin wheel and the settings, each left by its own button and by the back key.
#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/roads.h"
#include "journeys/tourist.h"

namespace journeys {
namespace {

// Each test gets a folder, server and player of its own, so purchases and settings do not carry
// over from one test to another. Home() must run first, as it fills game; it leaves the welcome
// pop-up open, and the tests close that with the back key.
class OfflineHome : public testing::Test {
protected:
    /// A player who has played the live game, started again on the offline title, at its home.
    Game& Home() {
        {
            // The temporary is gone at the end of the statement, so the live game has let go of
            // the profile before the offline one opens it.
            Veteran(folder / "player", server).Quit();
        }
        game.emplace(folder / "player", server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
        StartFromTitle(*game);
        game->Run(1);
        return *game;
    }

    // Declared in order of need: the server keeps its data in the folder, and the game talks to
    // the server. Destruction runs the other way, so the game ends first and the folder goes last.
    const base::TempFolder folder;
    const Server server{folder / "server"};
    std::optional<Game> game;
};

TEST_F(OfflineHome, AGuestStartsWithAFreshWalletAndEveryPageLeadsBack) {
    Game& home = Home();
    EXPECT_EQ(home.TextOf("topBar/coins/amount"), "100000");
    EXPECT_EQ(home.TextOf("topBar/tokens/amount"), "100");
    EXPECT_EQ(home.TextOf("topBar/level"), "Level 0");
    EXPECT_EQ(home.TextOf("topBar/xpBar/label"), "0/350 XP");
    EXPECT_TRUE(home.Shows("Welcome to the offline season!"));
    home.Screenshot("offline_home_welcome");

    home.PressBack();
    home.Run(0.5f);
    EXPECT_FALSE(home.Shows("Welcome to the offline season!"));
    // With the welcome gone, the back key on the bare home page asks whether to quit.
    home.PressBack();
    home.Run(0.5f);
    EXPECT_TRUE(home.CanTap("PanelExitPopup/no"));
    home.Tap("PanelExitPopup/no");
    home.Run(0.5f);
    home.Screenshot("offline_home");

    for (const char* page : {"modes", "tournaments", "statistics", "help", "credits", "store"}) {
        home.Tap(std::string("PanelHome/") + page);
        home.Run(0.5f);
        home.Screenshot(std::string("offline_") + page);
        home.Tap("back");
        home.Run(0.5f);
        home.Tap(std::string("PanelHome/") + page);
        home.Run(0.5f);
        home.PressBack();
        home.Run(0.5f);
        EXPECT_TRUE(home.CanTap("PanelHome/settings")) << page << " is still open";
    }
    // No back press was one too many: a spare one on the home page would have brought up the
    // question about quitting.
    EXPECT_FALSE(home.CanTap("PanelExitPopup/no"));
}

TEST_F(OfflineHome, TheModesLeadToTheMatchSetUpAndTheCupsSellOnce) {
    Game& home = Home();
    home.PressBack();
    home.Tap("PanelHome/modes");
    EXPECT_TRUE(home.Shows("ODI Series"));
    EXPECT_TRUE(home.Shows("Test Series"));
    EXPECT_TRUE(home.Shows("Gully Cricket"));
    TapOn(home, "Test Series");
    EXPECT_TRUE(home.Shows("THIS MODE WILL BE AVAILABLE IN THE UPCOMING UPDATES!"));
    // One press for the notice and one for the page of modes.
    home.PressBack();
    home.PressBack();
    home.Run(0.5f);

    home.Tap("PanelHome/tournaments");
    TapOn(home, "Asian Cup");
    // At a price of 0 the cup can be had from the fresh wallet.
    EXPECT_TRUE(home.Shows("WOULD YOU LIKE TO UNLOCK ASIAN CUP FOR 0 COINS?"));
    home.Tap("PanelUnlockPopup/yes");
    home.Run(0.5f);
    EXPECT_TRUE(home.Shows("UNLOCKED"));
    TapOn(home, "Asian Cup");
    EXPECT_FALSE(home.CanTap("PanelUnlockPopup/yes")) << "sold again";
    // A cup beyond the wallet gets no answer at all, so three different pop-ups are checked for.
    TapOn(home, "Bangladesh Supreme League");
    EXPECT_FALSE(home.CanTap("PanelUnlockPopup/yes")) << "short of coins, a click only";
    EXPECT_FALSE(home.CanTap("PanelNotEnoughPopup/ok"));
    EXPECT_FALSE(home.CanTap("PanelPopup/ok"));
    // Drags the row of cups to the left to reach those further on, then gives it time to come to
    // rest.
    home.Do("drag 1100 400 300 400 0.5");
    home.Run(2);
    TapOn(home, "Clash Of Fans");
    EXPECT_TRUE(home.Shows("YOU NEED TO BE IN LEVEL 6 TO UNLOCK THIS TOURNAMENT!"));
    home.PressBack();
    home.Run(0.5f);
    home.Do("drag 300 400 1200 400 0.5");
    home.Run(2);
    // 350000 is more than the 100000 coins of a fresh wallet, so the price is named instead of an
    // offer being made.
    TapOn(home, "Premier League Cup");
    EXPECT_TRUE(home.Shows("TO UNLOCK PREMIER LEAGUE CUP YOU NEED 350000 COINS..."));
    home.PressBack();
    home.PressBack();
    home.Run(0.5f);

    home.Tap("PanelHome/modes");
    TapOn(home, "ODI Series");
    home.RunUntil([&] { return !home.IsIn("SceneLoadingTeams"); }, "the set-up scene", 10);
    EXPECT_TRUE(home.IsIn("SceneTeamSel_QuickMatch")) << "the series has no set-up screen of its own";
    // The way back from the older road's screens leads to its own home, not to the live game's.
    home.PressBack();
    home.WaitForScene(OFFLINE_HOME, 20);

    // Bought for good: a new start refills the wallet but keeps the cup.
    home.Quit();
    // The old game has to quit before the same profile is opened again. The name home was bound to
    // that game, so the test goes on through game.
    game.emplace(folder / "player", server.GameOptions({"--scene", std::string(OFFLINE_TITLE)}));
    StartFromTitle(*game);
    game->Tap("PanelHome/tournaments");
    game->Run(0.5f);
    EXPECT_TRUE(game->Shows("UNLOCKED"));
}

TEST_F(OfflineHome, TheFreeSpinPaysAndTheSettingsKeepTheirChoices) {
    Game& home = Home();
    home.PressBack();
    home.Tap("PanelHome/spin");
    EXPECT_EQ(home.TextOf("PanelSpin/spinsLeft/value"), "3");
    home.Tap("PanelSpin/freeSpin");
    // Read after the tap has been made, so the span measures the turning of the wheel and not the
    // tap.
    const double started = home.Time();
    home.RunUntil([&] { return home.Shows("YOU WON"); }, "the wheel to stop", 20);
    const double turned = home.Time() - started;
    EXPECT_GT(turned, 9.0);
    EXPECT_LT(turned, 11.6);
    home.Screenshot("offline_spin_won");
    // The win counts up into the wallet for a second.
    home.Run(1.2f);
    const std::string tokens = home.TextOf("topBar/tokens/amount");
    // The 100 tokens of the start plus a win of 1 or 5.
    EXPECT_TRUE(tokens == "101" || tokens == "105") << tokens;
    home.Run(2);
    EXPECT_EQ(home.TextOf("PanelSpin/spinsLeft/value"), "2");
    // Two spins are left, but the free one is spent.
    EXPECT_FALSE(home.CanTap("PanelSpin/freeSpin"));
    home.PressBack();
    home.Run(0.5f);

    home.Tap("PanelHome/settings");
    home.Tap("cameraTab");
    home.Tap("batsmanCam/previous");
    EXPECT_EQ(home.TextOf("batsmanCam/name"), "BROADCAST");
    home.Tap("miscTab");
    home.Tap("copyUserId");
    EXPECT_TRUE(home.Shows("USER ID COPIED..."));
    home.Screenshot("offline_settings");
    home.PressBack();
    home.Run(0.5f);
    EXPECT_TRUE(home.CanTap("PanelHome/settings"));
    // The page is closed and opened again to show that the choice of camera outlives it.
    home.Tap("PanelHome/settings");
    home.Tap("cameraTab");
    EXPECT_EQ(home.TextOf("batsmanCam/name"), "BROADCAST");
}

TEST_F(OfflineHome, EveryPageAndPopUpIsWholeAndLeadsBack) {
    Game& home = Home();
    Tourist tourist(home, "offline_home");
    tourist.Look("welcome");
    home.PressBack();
    tourist.Look("home");
    for (const char* page : {"modes", "tournaments", "statistics", "help", "credits", "store", "settings",
                             "spin", "account", "clearSaved", "career"})
        tourist.Visit(std::string("PanelHome/") + page, page);
    // The settings are opened once more and stay open while the tabs are gone through one after
    // another.
    home.Tap("PanelHome/settings");
    for (const char* tab : {"audioTab", "commentaryTab", "cameraTab", "miscTab"})
        tourist.TapAndLook(tab, tab);
}

}  // namespace
}  // namespace journeys
