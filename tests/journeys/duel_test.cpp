/*
 * Plays matches between two games, or between one game and a scripted peer, on a local server, and
 * checks that the sides agree on scores, messages and coins. The shared fixture owns the folder,
 * the server and the starting career, and several tests weigh a purse against the fee and prize it
 * reads from the store. Players start up, go through a room into the match, and batters then play
 * them to a result. While a test only waits, one game drives the other as its partner; the link is
 * cleared before batters move both.
 */
#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/roads.h"
#include "journeys/scripted_player.h"

namespace journeys {
namespace {

using namespace base;

class Duel : public testing::Test {
protected:
    Duel() {
        // The amounts come from the first room in the server's own store, so the coin checks
        // follow the store's data instead of repeating its numbers. The server is ready here
        // because members are built before the constructor's body runs.
        const Json room = ParseJson(server.Admin({"get", "StoreData/allRoomsData"})).value()["roomInfos"][0];
        fee = room["entryFee"];
        prize = room["winAmount"];
    }

    // Brings two friends from their menus into the same match through the host's private room.
    // Only the guest is driven after the link is set, yet the host has to reach the same pages.
    // The link is gone on return, so the caller can let batters move both games.
    static void Meet(Game& host, Game& guest) {
        const std::string roomId = HostPrivateRoom(host);
        host.Screenshot("private_room");
        guest.partner = &host;
        OpenRooms(guest, roomId);
        guest.WaitForText("FETCHING PLAYER DATA...", 10);
        const double foundAt = guest.Time();
        guest.Run(2.5f);
        EXPECT_TRUE(host.Shows("FETCHING PLAYER DATA..."));
        host.Screenshot("matchmaking");
        guest.WaitForScene("SceneLoadingMatch", 10);
        // Counted from the moment the opponent was found, so the 2.5 seconds run above are part of
        // the 8. Loading has to begin between 7.5 and 8.5 seconds after that moment.
        EXPECT_NEAR(guest.Time() - foundAt, 8, 0.5);
        guest.WaitForScene(MATCH, 5);
        guest.partner = nullptr;
    }

    /// Searches would otherwise go straight to the computer now and then.
    void SearchForHumansWithin(int trophies) {
        // Changes the three fields in each room and writes the whole list back, which keeps the
        // rooms' other settings. With 10, a player on 120 trophies may meet one on 125 but not one
        // on 200.
        Json store = ParseJson(server.Admin({"get", "StoreData"})).value();
        for (Json& room : store["matchMakingController_v1"])
            room.update({{"AIConn", 0}, {"OppoTrophyMin", -trophies}, {"OppoTrophyMax", trophies}});
        server.Admin(
            {"set", "StoreData/matchMakingController_v1", JsonText(store["matchMakingController_v1"])});
    }

    /// Takes the game into a scripted host's room, and through the handshake to the introduction.
    static void Visit(Game& game, ScriptedPlayer& host,
                      std::initializer_list<services::RelayValue> settings) {
        OpenRooms(game, host.Relay().RoomName());
        game.WaitForText("WAITING FOR YOUR FRIEND TO CONNECT...");
        game.Run(1);
        // The same settings arrive three times, so the introduction has to come up in spite of the
        // duplicates.
        for (int copy = 0; copy < 3; ++copy) host.Relay().CallAll("SetOpponentTeam", settings);
        game.RunUntil(
            [&] {
                // Raised again at each check until the introduction opens, so the handshake does
                // not depend on a single event arriving at the right moment.
                host.Relay().RaiseEvent(1, 0);
                host.Pump();
                return game.Find("intro/opponent/name").has_value();
            },
            "the introduction");
    }

    // The order of these members matters: the server is built inside the folder, and since members
    // are destroyed in reverse, it is gone before the folder is.
    const TempFolder folder;
    const Server server{folder / "server"};
    const Career career;
    int fee = 0;
    int prize = 0;
};

TEST_F(Duel, TwoFriendsMirrorEveryBallAndOneTakesThePot) {
    Veteran host(folder / "host", server, career, 1);
    Veteran guest(folder / "guest", server, career, 2);
    // Read from the host alone but used for both at the end, which works because the two players
    // start from the same career.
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
    const double greetedAt = host.Time();
    EXPECT_EQ(guest.TextOf("chat/player/speech/label"), "Good Luck!");
    PlayUntil({&strong, &weak}, [&] { return !host.Find("chat/opponent/label"); }, "the greeting to go");
    // The greeting may stay for 4.5 to 5.5 seconds on the receiver's side, and by then it must
    // also have gone from the sender's.
    EXPECT_NEAR(host.Time() - greetedAt, 5, 0.5);
    EXPECT_FALSE(guest.Find("chat/player/speech/label"));

    PlayUntil({&strong, &weak}, [&] { return guest.Find("duel/opponent/burst/runs").has_value(); }, "a ball");
    // The host had doubled this ball, so the guest sees twice the runs of a six: 2 x 6 = 12.
    EXPECT_EQ(guest.TextOf("duel/opponent/burst/runs"), "12");
    PlayUntil({&strong, &weak}, [&] { return host.CanTap("doubleRuns"); }, "the second ball");
    EXPECT_EQ(host.TextOf("doubleRuns/left/label"), "2");
    guest.Screenshot("duel_charge_spent");
    PlayUntil(
        {&strong, &weak},
        [&] {
            // Inside the condition, this is tested at every check until both have a result, so a
            // waiting sign that came and went in mid-match would be caught too.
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
    // Both paid to enter and one took the prize. With a fee of 100 and a prize of 190, for
    // example, the host would end 90 up and the guest 100 down.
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

    // The batters have stopped moving the games, so the guest drives the host again through the
    // rematch talk, until the loading scene.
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
    // The purchase was made between the two matches, and the host must already see it in the
    // introduction to the second.
    EXPECT_TRUE(host.Shows(bought));

    PlayUntil({&strong, &weak}, [&] { return guest.CanTap("doubleRuns"); }, "the first ball");
    host.Kill();
    guest.WaitForText("WAITING FOR OPPONENT");
    const double iconAt = guest.Time();
    guest.WaitForText("Your opponent has left");
    // The wait for a silent opponent lasts ten seconds, measured from the waiting sign and not
    // from the kill, as the guest needs a moment to notice the silence.
    EXPECT_NEAR(guest.Time() - iconAt, 10, 0.3);
    guest.Tap("connectionLost/ok");
    guest.Tap("buttons/home");
    ReachHomePage(guest);
    // Each side has now paid two fees and won once, the host in the first match and the guest in
    // the second. The same sum therefore holds for both, and the guest's purchase must not show in
    // his coins.
    EXPECT_EQ(CoinsOf(guest), purse + prize - 2 * fee);

    // The host died before the rematch was decided, so his loss has to be found when he starts
    // again from the same folder: two more matches on record, but a single win.
    Game again(folder / "host", {"--server", server.Url()});
    ReachHomePage(again);
    EXPECT_EQ(CoinsOf(again), purse + prize - 2 * fee);
    const Json record = ParseJson(server.Admin({"get", "users3/" + host.userId + "/publicData"})).value();
    EXPECT_EQ(record["totalMatches"], career.matches + 2);
    EXPECT_EQ(record["totalWins"], 1);
}

TEST_F(Duel, AWinOverTheComputerCountsForTheObjectivesAndTheLeague) {
    {
        // This block ends the first game before another is opened on the same folder, so what the
        // second one shows has to come from what was saved.
        Veteran player(folder / "player", server, career, 1);
        player.Tap("home/objectives");
        player.Run(1);
        EXPECT_FALSE(player.CanTap("objectivesPanel/one/claim"));
        ReachHomePage(player);

        PlayPublicMatch(player);
        player.Tap("buttons/home");
        ReachHomePage(player);
        player.Tap("home/objectives");
        player.Tap("objectivesPanel/one/claim");
        player.Quit();
    }
    Game again(folder / "player", server.GameOptions());
    ReachHomePage(again);
    again.Tap("home/league");
    again.Run(2);
    EXPECT_EQ(again.TextOf("season/name"), "BEGINNER");
    // The league counts the full prize as the score, without taking off the entry fee.
    EXPECT_EQ(again.TextOf("table/row/score"), std::to_string(prize));
}

TEST_F(Duel, StrangersMeetOnlyWithinTheTrophyWindow) {
    SearchForHumansWithin(10);
    // With a window of 10 around 120 trophies, 125 is 5 away and must meet, while 200 is 80 away
    // and must not. Folder names carry the trophies, so both rounds start with fresh profiles on
    // the one server.
    for (const auto& [trophies, meet] : {std::pair{125, true}, {200, false}}) {
        Veteran first(folder / fmt::format("a{}", trophies), server, {.trophies = 120}, 3);
        Veteran second(folder / fmt::format("b{}", trophies), server, {.trophies = trophies}, 4);
        OpenRooms(first, "public");
        OpenRooms(second, "public");
        const auto play = [](Game& game) {
            game.Tap("room/play");
            game.Run(0.1f);
            // The warning depends on the squad, so it is closed only if it appears. The time
            // returned is taken after that, when the search is under way.
            if (game.Shows("Team Strength is weak")) game.Tap("message/close");
            return game.Time();
        };
        const double firstStarted = play(first);
        first.Run(1);
        second.partner = &first;
        const double secondStarted = play(second);
        std::optional<double> firstFound, secondFound;
        second.RunUntil(
            [&] {
                // Each time is stored once, at the first check that shows an opponent, because the
                // game found first goes on running while the other still searches.
                if (!firstFound && first.Find("opponent/name")) firstFound = first.Time();
                if (!secondFound && second.Find("opponent/name")) secondFound = second.Time();
                return firstFound && secondFound;
            },
            "opponents", 8);
        second.Run(0.5f);
        // Compares the outcome with the expected one, so the same line demands equal names in the
        // first round and different names in the second. Both directions are checked, as one side
        // alone could have found the other.
        EXPECT_EQ(first.TextOf("opponent/name") == second.TextOf("player/name"), meet) << trophies;
        EXPECT_EQ(second.TextOf("opponent/name") == first.TextOf("player/name"), meet) << trophies;
        // Whoever finds nobody plays the computer once the search gives up, which is at 3 to 7 seconds.
        if (!meet) {
            EXPECT_LE(*firstFound - firstStarted, 7.5) << trophies;
            EXPECT_LE(*secondFound - secondStarted, 7.5) << trophies;
        }
    }
}

TEST_F(Duel, AFriendCannotFollowIntoAStadiumHeHasNotUnlocked) {
    // The host's 150 trophies let him open a room in a stadium which the guest's career has not
    // reached.
    Veteran host(folder / "host", server, {.trophies = 150}, 1);
    Veteran guest(folder / "guest", server, career, 2);
    const int purse = CoinsOf(guest);
    const std::string roomId = HostPrivateRoom(host);
    guest.partner = &host;
    OpenRooms(guest, roomId);
    guest.WaitForText("YOU ARE TRYING TO CONNECT WITH LOCKED STADIUM. UNLOCK AND TRY AGAIN.");
    host.WaitForText("YOUR OPPONENT LEFT THE GAME.");
    host.Run(0.5f);
    // Both sides get a failure page of their own to close, the host because the guest left.
    for (Game* game : {&host, &guest}) {
        game->Tap("failure/ok");
        ReachHomePage(*game);
    }
    EXPECT_EQ(CoinsOf(guest), purse);
}

TEST_F(Duel, AHostWhoStopsWaitingGoesHomeUnchargedAndLeavesNoRoomBehind) {
    Veteran host(folder / "host", server, career, 1);
    Veteran guest(folder / "guest", server, career, 2);
    const int purse = CoinsOf(host);
    const std::string roomId = HostPrivateRoom(host);
    host.Tap("back");
    ReachHomePage(host);
    EXPECT_EQ(CoinsOf(host), purse);

    // The guest asks for the very id the host gave up. If the old room were still there, he would
    // find an opponent within these five seconds instead of waiting under that id.
    OpenRooms(guest, roomId);
    guest.WaitForText("WAITING FOR YOUR FRIEND TO CONNECT...");
    guest.Run(5);
    EXPECT_FALSE(guest.Shows("FETCHING PLAYER DATA..."));
    EXPECT_EQ(guest.TextOf("privateRoom/roomId"), roomId);
}

TEST_F(Duel, AHostilePeerCostsOneFeeAndLosesBySilence) {
    Veteran game(folder / "game", server, career);
    const int purse = CoinsOf(game);
    // Apart from the stadium, each property is malformed in its own way: markup with an overlong
    // name, a path for a jersey, an unknown captain, a word for a number and a squad cut short.
    // The introduction must open all the same.
    ScriptedPlayer peer(server, "123456",
                        {{"KVRLIVE_STADIUM_ID", 0},
                         {"KVRLIVE_USERNAME", "<color=red>" + std::string(500, 'W')},
                         {"KVRLIVE_JERSEY", "../../x"},
                         {"KVRLIVE_CAPTAIN", "nobody"},
                         {"KVRLIVE_TROPHY", "many"},
                         {"KVRLIVE_SQUAD_DATA", "{"}});
    Visit(game, peer, {"../1", 99, "noon"});
    game.Run(1);
    game.Screenshot("intro");

    services::Relay& line = peer.Relay();
    // Values of the wrong type, out of range or cut short, followed by calls with odd arguments or
    // none. The match has to go on after them, since the first ball is still to be played below.
    line.RaiseEvent(99, "_0/0_99_-1_");
    line.RaiseEvent(99, 7);
    line.RaiseEvent(43, "2000000000");
    line.RaiseEvent(12, "{");
    line.RaiseEvent(11, "x/true/Epic");
    line.CallAll("ShowEmoji", {9999});
    line.CallAll("ShowEmojiText", {"Hi"});
    for (const char* dead : {"ShowForfeitResult", "ShowResult", "UpdateBothPlayersData"}) line.CallAll(dead);
    // He cannot know which team stands in for his, and ends on whoever has the lowest id, bowler or not.
    const auto pickEveryBowler = [&] {
        for (int id = 150; id >= 0; --id) line.RaiseEvent(2, id);
        peer.Pump();
    };
    pickEveryBowler();

    Batter batter(game);
    PlayUntil({&batter}, [&] { return game.Shows("WAITING FOR OPPONENT"); }, "the first ball to end", 60);
    const double iconAt = game.Time();
    // A burst of events sent after the waiting sign is up must not restart the countdown: the
    // opponent still counts as gone ten seconds after the sign appeared.
    pickEveryBowler();
    game.WaitForText("Your opponent has left", 11);
    EXPECT_NEAR(game.Time() - iconAt, 10, 0.5);
    game.Run(0.5f);
    game.Screenshot("connection_lost");

    // The back key closes the message here in place of its button, and must lead to the same
    // result page.
    game.PressBack();
    game.WaitForText("YOUR OPPONENT LEFT THE MATCH");
    game.Tap("buttons/home");
    ReachHomePage(game);
    EXPECT_EQ(CoinsOf(game), purse + prize - fee);
}

TEST_F(Duel, AShortAbsenceIsForgivenAndALongOneLosesTheMatch) {
    Veteran game(folder / "game", server, career);
    const int purse = CoinsOf(game);
    // Minimises the game, lets the given time pass and restores it, with an optional action while
    // it is away. The half second at the end gives the game time to show what it makes of the
    // absence.
    const auto stayAway = [&](
                              float seconds, const std::function<void()>& meanwhile = [] {}) {
        game.Do("app minimise");
        meanwhile();
        game.Run(seconds);
        game.Do("app restore");
        game.Run(0.5f);
    };

    ScriptedPlayer patient(server, "111111", {{"KVRLIVE_STADIUM_ID", 0}});
    Visit(game, patient, {"4", 2, 1});
    stayAway(8);
    EXPECT_FALSE(game.Find("connectionLost/ok"));
    stayAway(12);
    EXPECT_TRUE(game.Shows("You have lost your connection"));
    // The peer has to take in what the relay sent before it can tell that the game has left the
    // room.
    patient.Pump();
    EXPECT_FALSE(patient.Relay().OtherPlayer());
    game.Tap("connectionLost/ok");
    ReachHomePage(game);
    EXPECT_EQ(CoinsOf(game), purse - fee);

    ScriptedPlayer hasty(server, "222222", {{"KVRLIVE_STADIUM_ID", 0}});
    Visit(game, hasty, {"4", 2, 1});
    // Three seconds is well under the eight forgiven above, so the message must blame the
    // opponent, who left in the meantime, and not the player's own absence.
    stayAway(3, [&] {
        hasty.Relay().Disconnect();
        hasty.Pump();
    });
    EXPECT_TRUE(game.Shows("Your opponent has left"));
}

struct Line {
    int milliseconds;
    /// How the two bat in the super over.
    Batter::Style host, guest;

    // The printed text also becomes the end of the test's name, as in "40ms", so it may hold only
    // letters, digits and underscores and must differ for each line.
    friend std::ostream& operator<<(std::ostream& out, const Line& line) {
        return out << line.milliseconds << "ms";
    }
};

class SlowDuel : public Duel, public testing::WithParamInterface<Line> {};

TEST_P(SlowDuel, LevelScoresGiveASuperOverOneWinnerAndTheSameTotalsOnBothSides) {
    Veteran host(folder / "host", server, career, 1);
    Veteran guest(folder / "guest", server, career, 2);

    SlowLine line(server, GetParam().milliseconds / 1000.0);
    // The guest waits in a room of the line's own rather than in the host's. The two games then
    // meet only through the line, which can hold back what passes between them.
    OpenRooms(guest, SlowLine::GUESTS_ROOM);
    guest.Run(2);
    line.Reach(HostPrivateRoom(host));

    Batter first(host, Batter::Style::Leave);
    Batter second(guest, Batter::Style::Leave);
    // Stands in for the usual helper because the line must carry messages between the batters'
    // steps. The condition is looked at once every 20 rounds, and the match fails after 200
    // seconds on the host's clock or as soon as either side loses its connection.
    const auto playUntil = [&](const std::function<bool()>& condition) {
        for (const double deadline = host.Time() + 200; !condition();) {
            if (host.Time() > deadline || host.Find("connectionLost/ok") || guest.Find("connectionLost/ok"))
                host.Fail("the match broke down");
            for (int step = 0; step < 20; ++step) {
                first.Step(2);
                second.Step(2);
                line.Carry(host.Time());
            }
        }
    };
    // Both batters leave every ball, which makes the scores level and forces the super over. Their
    // styles change only once both games show it.
    playUntil([&] { return host.Shows("SUPER OVER") && guest.Shows("SUPER OVER"); });
    first.style = GetParam().host;
    second.style = GetParam().guest;
    playUntil([&] { return first.HasResult() && second.HasResult(); });

    EXPECT_EQ(host.TextOf("result/player/score"), guest.TextOf("result/opponent/score"));
    EXPECT_EQ(host.TextOf("result/opponent/score"), guest.TextOf("result/player/score"));
    // One side must have the winner's label and the other must not, even where both leave every
    // ball of the super over too.
    EXPECT_NE(host.Find("player/winner/label").has_value(), guest.Find("player/winner/label").has_value());
}

using enum Batter::Style;
INSTANTIATE_TEST_SUITE_P(, SlowDuel,
                         testing::Values(Line{0, Perfect, Late}, Line{40, Leave, Leave},
                                         Line{300, Perfect, Perfect}),
                         testing::PrintToStringParamName());

TEST_F(Duel, LosingTheConnectionOnTheResultPageIsNoWordFromTheOpponent) {
    // The test needs a server it can kill, so it starts its own and leaves the fixture's alone.
    Server lost(folder / "lost");
    Veteran host(folder / "host", lost, career, 1);
    Veteran guest(folder / "guest", lost, career, 2);
    Meet(host, guest);
    Batter strong(host);
    Batter weak(guest, Batter::Style::Leave);
    PlayToResult({&strong, &weak});
    // Neither declined: each only lost his line to the other.
    lost.Kill();
    for (Game* game : {&host, &guest}) {
        game->Run(3);
        EXPECT_FALSE(game->Shows("Sorry! Can't Play now"));
    }
}

}  // namespace
}  // namespace journeys
