#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

class Duel : public testing::Test {
protected:
    Duel() {
        const Json room = ParseJson(server.Admin({"get", "StoreData/allRoomsData"})).value()["roomInfos"][0];
        fee = room["entryFee"];
        prize = room["winAmount"];
    }

    static void Meet(Game& host, Game& guest) {
        const std::string roomId = HostPrivateRoom(host);
        host.Screenshot("private_room");
        guest.partner = &host;
        OpenRooms(guest, roomId);
        guest.WaitForText("FETCHING PLAYER DATA...", 10);
        guest.Run(2.5f);
        EXPECT_TRUE(host.Shows("FETCHING PLAYER DATA..."));
        host.Screenshot("matchmaking");
        guest.WaitForScene(MATCH, 15);
        guest.partner = nullptr;
    }

    /// Searches would otherwise go straight to the computer now and then.
    void SearchForHumansWithin(int trophies) {
        Json store = ParseJson(server.Admin({"get", "StoreData"})).value();
        store["matchMakingController_v1"][0].update(
            {{"AIConn", 0}, {"OppoTrophyMin", -trophies}, {"OppoTrophyMax", trophies}});
        server.Admin(
            {"set", "StoreData/matchMakingController_v1", JsonText(store["matchMakingController_v1"])});
    }

    const TempFolder folder;
    const Server server{folder / "server"};
    const Career career;
    int fee = 0;
    int prize = 0;
};

TEST_F(Duel, TwoFriendsMirrorEveryBallAndOneTakesThePot) {
    Veteran host(folder / "host", server, career, 1);
    Veteran guest(folder / "guest", server, career, 2);
    const int purse = CoinsOf(host);
    Meet(host, guest);

    Batter strong(host);
    Batter weak(guest, Batter::Style::Late);
    weak.confirmsBowler = false;
    PlayUntil({&strong, &weak}, [&] { return host.CanTap("doubleRuns"); }, "the first ball");
    host.Tap("doubleRuns");
    guest.Tap("chat/open");
    guest.Tap("Good Luck!");
    PlayUntil(
        {&strong, &weak}, [&] { return host.Find("chat/opponent/label").has_value(); }, "the greeting", 1);
    host.Screenshot("duel_chat");

    PlayUntil({&strong, &weak}, [&] { return guest.Find("duel/opponent/burst/runs").has_value(); }, "a ball");
    EXPECT_EQ(guest.TextOf("duel/opponent/burst/runs"), "12");
    PlayUntil(
        {&strong, &weak},
        [&] {
            EXPECT_FALSE(guest.Shows("WAITING FOR OPPONENT"));
            return strong.HasResult() && weak.HasResult();
        },
        "a result");
    EXPECT_EQ(host.TextOf("result/player/score"), guest.TextOf("result/opponent/score"));
    EXPECT_EQ(host.TextOf("result/opponent/score"), guest.TextOf("result/player/score"));

    host.Tap("buttons/home");
    guest.WaitForText("Sorry! Can't Play now");
    guest.Screenshot("result_lost");
    guest.Tap("buttons/home");
    ReachHomePage(host);
    ReachHomePage(guest);
    EXPECT_EQ(CoinsOf(host), purse + prize - fee);
    EXPECT_EQ(CoinsOf(guest), purse - fee);
}

TEST_F(Duel, AWinnerWhoDiesInTheRematchLosesIt) {
    Veteran host(folder / "host", server, career, 1);
    Veteran guest(folder / "guest", server, career, 2);
    const int purse = CoinsOf(host);
    Meet(host, guest);
    Batter strong(host);
    Batter weak(guest, Batter::Style::Leave);
    PlayToResult({&strong, &weak});

    guest.partner = &host;
    guest.Tap("buttons/rematch");
    guest.Run(5);
    EXPECT_TRUE(guest.Shows("I wish to Play again"));
    EXPECT_TRUE(host.Shows("I wish to Play again!"));
    host.Screenshot("result_won");
    host.Tap("buttons/rematch");
    guest.WaitForText("Match Starts in 15s..", 1);
    guest.Tap("legend/buy");
    guest.Run(1);
    EXPECT_TRUE(host.Shows("YOUR OPPONENT IS TRYING TO PURCHASE"));
    host.Screenshot("rematch_deals");
    const std::string bought = guest.TextOf("legend/name");
    guest.Tap("purchase/buy");
    guest.WaitForScene("SceneLoadingMatch", 30);
    guest.partner = nullptr;
    PlayUntil(
        {&strong, &weak}, [&] { return host.Find("intro/opponent/name").has_value(); }, "the introduction");
    EXPECT_TRUE(host.Shows(bought));

    PlayUntil({&strong, &weak}, [&] { return guest.CanTap("doubleRuns"); }, "the first ball");
    host.Kill();
    guest.WaitForText("WAITING FOR OPPONENT");
    const double iconAt = guest.Time();
    guest.WaitForText("Your opponent has left");
    EXPECT_NEAR(guest.Time() - iconAt, 10, 0.3);
    guest.Tap("connectionLost/ok");
    guest.Tap("buttons/home");
    ReachHomePage(guest);
    EXPECT_EQ(CoinsOf(guest), purse + prize - 2 * fee);

    Game again(folder / "host", {"--server", server.Url()});
    ReachHomePage(again);
    EXPECT_EQ(CoinsOf(again), purse + prize - 2 * fee);
    const Json record = ParseJson(server.Admin({"get", "users3/" + host.userId + "/publicData"})).value();
    EXPECT_EQ(record["totalMatches"], career.matches + 2);
    EXPECT_EQ(record["totalWins"], 1);
}

TEST_F(Duel, StrangersMeetOnlyWithinTheTrophyWindow) {
    SearchForHumansWithin(10);
    for (const auto& [trophies, meet] : {std::pair{15, true}, {29, false}}) {
        Veteran first(folder / fmt::format("a{}", trophies), server, {.trophies = 10}, 3);
        Veteran second(folder / fmt::format("b{}", trophies), server, {.trophies = trophies}, 4);
        OpenRooms(first, "public");
        OpenRooms(second, "public");
        first.Tap("room/play");
        first.Run(1);
        second.partner = &first;
        second.Tap("room/play");
        second.RunUntil([&] { return first.Find("opponent/name") && second.Find("opponent/name"); },
                        "opponents", 8);
        second.Run(0.5f);
        EXPECT_EQ(first.TextOf("opponent/name") == second.TextOf("player/name"), meet) << trophies;
    }
}

TEST_F(Duel, AFriendCannotFollowIntoAStadiumHeHasNotUnlocked) {
    Veteran host(folder / "host", server, {.trophies = 150}, 1);
    Veteran guest(folder / "guest", server, career, 2);
    const int purse = CoinsOf(guest);
    const std::string roomId = HostPrivateRoom(host);
    guest.partner = &host;
    OpenRooms(guest, roomId);
    guest.WaitForText("YOU ARE TRYING TO CONNECT WITH LOCKED STADIUM. UNLOCK AND TRY AGAIN.");
    host.WaitForText("YOUR OPPONENT LEFT THE GAME.");
    for (Game* game : {&host, &guest}) {
        game->Tap("failure/ok");
        ReachHomePage(*game);
    }
    EXPECT_EQ(CoinsOf(guest), purse);
}

}  // namespace
}  // namespace journeys
