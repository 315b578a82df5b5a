// The store and the free rewards, bought and claimed on screen with the stand-in sheets, and counted again
// after a restart.
#include <gtest/gtest.h>

#include <set>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

/// A pop-up takes taps on its buttons once it has scaled in.
constexpr float POP_IN = 0.5f;

// Gives each test its own folder and server, so purchases, gifts and clock changes in one cannot
// reach another. Most totals are compared with a figure read earlier in the same test, not with a
// fixed balance.
class Store : public testing::Test {
protected:
    // Reads the prices and rewards that the server itself holds, so the expected sums follow its
    // data. Text that does not parse throws here.
    Json StoreData(const std::string& field) const {
        return ParseJson(server.Admin({"get", "StoreData/" + field})).value();
    }

    // Lets the top bar finish counting before it reads, or the figure could be one on the way to
    // the total. Commas are dropped first, so "5,500" becomes 5500.
    static int CashOf(Game& game) {
        game.Run(TOTAL_COUNTING);
        return ParseInt(ReplaceAll(game.TextOf("topPanel/cash/amount"), ",", "")).value();
    }

    /// Nothing may be left swallowing taps once the store or the ad has answered.
    static void ExpectNoCover(Game& game) {
        EXPECT_FALSE(game.Find("waiting/message").has_value());
        EXPECT_FALSE(game.Find("purchase/panel/body/buy").has_value());
    }

    /// A game that is started again on that profile, at its home page.
    struct Again : Game {
        // The base class has started the game by the time this body runs. The totals read
        // afterwards come from what was saved, not from the memory of the earlier run, which has
        // to quit first.
        Again(const Path& profile, const Server& server) : Game(profile, server.GameOptions()) {
            ReachHomePage(*this);
        }
    };

    const TempFolder folder;
    // Declared after the folder it lives in, so it is destroyed before the folder is.
    const Server server{folder / "server"};
};

// Follows one pack through a cancelled purchase, a completed one and a restart. Cash stays the
// same, then rises by the pack, then holds. The support button is absent before the purchase and
// present after it, on both runs.
TEST_F(Store, CashFromTheTopBarIsPaidOnceAndKept) {
    const int pack = StoreData("cashStorePack")[0]["cashCount"];
    int cash = 0;
    {
        Veteran player(folder / "player", server);
        EXPECT_FALSE(player.Find("home/support").has_value());
        cash = CashOf(player);
        player.Tap("topPanel/cash");
        EXPECT_EQ(player.TextOf("cashPack/buy"), "0.99 USD");

        player.Tap("cashPack/buy");
        // A short step, to catch the connecting message while it is still up.
        player.Run(0.1f);
        EXPECT_TRUE(player.Shows("Please Wait.. Connecting to store.."));
        player.Tap("purchase/panel/body/cancel");
        player.Run(1);
        ExpectNoCover(player);
        EXPECT_EQ(CashOf(player), cash);

        player.Tap("cashPack/buy");
        player.Tap("purchase/panel/body/buy");
        player.Run(2);
        ExpectNoCover(player);
        EXPECT_EQ(CashOf(player), cash + pack);

        player.Tap("tabs/ticketsTab");
        player.Run(1);
        // Holds paths, so a tile that shows both before and after the drag counts once. The two
        // looks together must find nine.
        std::set<std::string> tiles;
        const auto count = [&] {
            for (const SeenWidget& widget : player.Widgets())
                if (Contains(widget.path, "ticketPack") && widget.path.ends_with("/buy"))
                    tiles.insert(widget.path);
        };
        count();
        player.Do("drag 1000 400 100 400 0.5");
        player.Run(1);
        count();
        EXPECT_EQ(tiles.size(), 9u);
        player.Tap("storePanel/back");
        player.Run(1);
        EXPECT_TRUE(player.CanTap("home/support"));
        player.Quit();
    }
    Again again(folder / "player", server);
    EXPECT_EQ(CashOf(again), cash + pack);
    EXPECT_TRUE(again.CanTap("home/support"));
}

// Checks the pass in three places: the cash on screen, the tickets on the server, and the
// ownership after a restart. A gift paid a second time at the restart would show as 1000 more cash
// instead of 500.
TEST_F(Store, ThePassPaysItsGiftOnceAndOpensTheLeague) {
    Veteran player(folder / "player", server);
    const int cash = CashOf(player);
    OpenModes(player);
    player.Tap("modes/content/franchise");
    player.Tap("leagueMode/content/done");
    player.Run(1);
    EXPECT_TRUE(player.CanTap("pass/panel/body/otherWays/watchVideo"));
    EXPECT_TRUE(player.Shows("500 CASH +"));
    EXPECT_TRUE(player.Shows("3 SILVER +"));
    EXPECT_TRUE(player.Shows("2 GOLD"));

    player.Tap("pass/panel/body/buy");
    player.Tap("purchase/panel/body/buy");
    player.RunUntil([&] { return player.CanTap("roomType/choice/panel/body/public"); }, "the league entry",
                    10);
    EXPECT_EQ(CashOf(player), cash + 500);
    // The grant first asks the server whether an earlier run already paid it, then writes.
    player.Run(1);
    const Json tickets =
        ParseJson(
            server.Admin({"get", fmt::format("UserTourneyTicketData/{}/currentTickets", player.userId)}))
            .value();
    EXPECT_EQ(tickets["bronzeTickets"], 0);
    EXPECT_EQ(tickets["silverTickets"], 3);
    EXPECT_EQ(tickets["goldTickets"], 2);
    player.Quit();

    Again again(folder / "player", server);
    // Ownership may take a while to appear after the start, and the cash is read only once it has,
    // so a repeated grant would have had its chance.
    again.RunUntil([&] { return again.Shows("Owned"); }, "the pass owned on the home page", 30);
    EXPECT_EQ(CashOf(again), cash + 500);

    // Leaving a result page shows an interstitial to everyone else with this many matches.
    PlayPublicMatch(again);
    again.Tap("buttons/home");
    again.WaitForScene(MENU);
    // An ad may come some time after the menu does, so it is looked for once a second over five
    // seconds.
    for (int second = 0; second < 5; ++second) {
        again.Run(1);
        EXPECT_FALSE(again.Find("ad/leave").has_value());
    }
    // The log also tells of an ad that opened and closed between two looks.
    EXPECT_FALSE(Contains(ReadFile(folder / "player" / "events.log").value_or(""), "Interstitial_Ads_Shown"));
}

// Runs three games on one profile and moves the server's clock between them. The 25 hours lead
// from day 1 to day 2, and a further 49 hours, more than two days, put the streak back at day 1.
TEST_F(Store, TheCalendarPaysOnceADayAndStartsAgainAfterTwo) {
    const Path profile = folder / "player";
    MakeGuestWithOnlineSave(profile, server);
    {
        Game game(profile, server.GameOptions());
        game.Tap("body/online", 30);
        game.WaitForText("CONTINUOUS LOGIN - DAY 1");
        game.Run(POP_IN);
        const int coins = CoinsOf(game);
        game.Tap("calendar/panel/body/claim");
        // Presses back five times over 1.5 seconds, right after the claim. The calendar must still
        // reach its claimed text, and the coins must still rise by exactly one reward.
        for (int press = 0; press < 5; ++press) {
            game.Run(0.3f);
            game.PressBack();
        }
        game.WaitForText("COME BACK TOMORROW TO COLLECT YOUR REWARD", 10);
        EXPECT_EQ(CoinsOf(game), coins + StoreData("dailyRewardValues")[0]["rewardValue"].get<int>());
        game.Quit();
    }
    {
        server.Admin({"advance-clock", std::to_string(25 * 3600)});
        Game game(profile, server.GameOptions());
        game.WaitForText("CONTINUOUS LOGIN - DAY 2");
        game.Run(POP_IN);
        game.Tap("calendar/panel/body/claim");
        game.WaitForText("COME BACK TOMORROW TO COLLECT YOUR REWARD", 10);
        game.Quit();
    }
    server.Admin({"advance-clock", std::to_string(49 * 3600)});
    Game game(profile, server.GameOptions());
    game.WaitForText("CONTINUOUS LOGIN - DAY 1");
}

TEST_F(Store, AnObjectiveIsDoubledOnlyByAVideoWatchedToTheEnd) {
    Veteran player(folder / "player", server);
    // This player has never looked at the objectives, so the match makes today's set.
    PlayPublicMatch(player);
    player.Tap("buttons/home");
    ReachHomePage(player);
    // Read after the match and the way home, so that whatever those paid is already in the figure.
    const int cash = CashOf(player);

    player.Tap("home/objectives");
    player.Run(POP_IN);
    player.Tap("objectivesPanel/one/double");
    // Leaves the first video before its reward is announced. That must pay nothing and leave the
    // button working for the second try, which waits for the announcement and pays 6.
    player.Tap("ad/leave");
    player.Run(1);
    ExpectNoCover(player);
    EXPECT_EQ(CashOf(player), cash);

    player.Tap("objectivesPanel/one/double");
    player.WaitForText("REWARD EARNED", 10);
    player.Tap("ad/leave");
    player.Run(1);
    EXPECT_EQ(CashOf(player), cash + 6);
    player.Quit();

    Again again(folder / "player", server);
    EXPECT_EQ(CashOf(again), cash + 6);
}

TEST_F(Store, EachGiftFromTheOperatorIsPaidOnce) {
    Veteran player(folder / "player", server);
    const int cash = CashOf(player);
    player.Quit();
    // Sent while the player is out of the game, so both gifts are waiting at the next start.
    for (int gift = 0; gift < 2; ++gift) server.Admin({"send-gift", player.userId, "50"});

    Again game(folder / "player", server);
    EXPECT_EQ(game.TextOf("inbox/unread/label"), "2");
    game.Tap("home/rail/inbox");
    for (int gift = 0; gift < 2; ++gift) {
        // The same path serves both rounds: once the first message has been dealt with, the other
        // one is the row to tap.
        game.Tap("messages/row");
        game.Tap("opened/action");
    }
    game.WaitForText("NO MESSAGES", 15);
    EXPECT_EQ(CashOf(game), cash + 100);
    game.Quit();

    Again again(folder / "player", server);
    EXPECT_EQ(CashOf(again), cash + 100);
    // The unread badge is gone altogether when nothing is left, rather than showing a zero.
    EXPECT_FALSE(again.Find("inbox/unread/label").has_value());
}

// A month away on the server's clock: the streak starts again, the deals are the new ones, and no screen on
// the way counts a time down below nothing.
TEST_F(Store, AMonthAwayFindsTheNewDealsAndNoTimeBelowNothing) {
    const Path profile = folder / "player";
    {
        // Makes the profile and quits at once; the temporary game is destroyed at the end of this
        // statement, before the clock moves.
        Veteran(profile, server).Quit();
    }
    server.Admin({"advance-clock", std::to_string(31 * 24 * 3600)});

    Game game(profile, server.GameOptions());
    const auto expectNoTimeBelowNothing = [&](std::string_view where) {
        for (const SeenWidget& widget : game.Widgets()) {
            // Takes a text for a negative time when it has a minus, a digit and a lower-case h, m
            // or s. "-5m 3s" is caught, while "CONTINUOUS LOGIN - DAY 1" passes because its
            // letters are capitals.
            EXPECT_FALSE(widget.text.find('-') != std::string::npos &&
                         widget.text.find_first_of("0123456789") != std::string::npos &&
                         widget.text.find_first_of("hms") != std::string::npos)
                << where << ": " << widget.path << " says " << widget.text;
        }
    };
    game.WaitForText("CONTINUOUS LOGIN - DAY 1");
    game.Run(POP_IN);
    game.Screenshot("month_away_calendar");
    expectNoTimeBelowNothing("the calendar");
    ReachHomePage(game);
    game.Screenshot("month_away_home");
    expectNoTimeBelowNothing("the home page");

    game.Tap("home/store");
    game.Run(1);
    game.Screenshot("month_away_deals");
    expectNoTimeBelowNothing("the deals");
    const std::string left = game.TextOf("dealTimer/time");
    EXPECT_FALSE(left.starts_with("0s")) << left;
    // Either less than a day is left, and no "d" is written, or the text begins with "1d:". A
    // timer such as "2d:3h" fails.
    EXPECT_TRUE(left.find('d') == std::string::npos || left.starts_with("1d:")) << left;
    game.Quit();
}

}  // namespace
}  // namespace journeys
