/*
 * Takes one account through two running games on a local server. A guest accepts the save the
 * server holds, turns it into a named account, and a second game then signs in and pushes the
 * first one out, before the first takes the account back. The coin text read after the restore is
 * the reference that both later sign-ins must reproduce exactly.
 */
#include <gtest/gtest.h>

#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

void LogIn(Game& game, const char* button) {
    game.Tap("body/name");
    game.Do("type Asha");
    game.Tap("body/password");
    game.Do("type long-hop");
    // The password has just been typed, so it must not be readable anywhere on the page.
    EXPECT_FALSE(game.Shows("long-hop"));
    game.Screenshot("account_picker");
    game.Tap(button);
}

TEST(Account, AGuestRestoresAndMovesASaveAndAnotherDeviceTakesItOver) {
    const TempFolder folder;
    const Server server(folder / "server");
    MakeGuestWithOnlineSave(folder / "first", server, {.matches = 0, .coins = 777});

    Game first(folder / "first", {"--server", server.Url()});
    first.WaitForText("WELCOME BACK!");
    first.Run(1);
    first.Screenshot("data_choice");
    first.Tap("body/online");
    ReachHomePage(first);
    // The day's reward comes on top of the restored coins.
    const std::string coins = first.TextOf("topPanel/coins/amount");
    EXPECT_GE(std::stoi(coins), 777);

    first.Tap("topPanel/settings");
    first.Tap("facebookAccount/login");
    LogIn(first, "create");
    ReachHomePage(first);
    EXPECT_EQ(first.TextOf("home/profile/nickname"), "Asha");

    Game second(folder / "second", {"--server", server.Url()});
    second.partner = &first;
    second.Tap("login/facebook");
    LogIn(second, "signIn");
    ReachHomePage(second);
    EXPECT_EQ(second.TextOf("topPanel/coins/amount"), coins);
    EXPECT_TRUE(first.Shows("You have been logged out from Facebook"));

    // And back again.
    second.partner = nullptr;
    // The old link is cleared first, so the two games do not name each other as partner.
    first.partner = &second;
    first.Tap("loggedOut/panel/body/ok");
    first.Tap("login/facebook");
    LogIn(first, "signIn");
    first.RunUntil([&] { return second.Shows("You have been logged out from Facebook"); }, "the hand-over");
    ReachHomePage(first);
    EXPECT_EQ(first.TextOf("topPanel/coins/amount"), coins);
}

}  // namespace
}  // namespace journeys
