/*
 * Plays knock-out tournaments through the game's own screens against a real server, then checks
 * coins, tickets, scores and what is offered on the way. The solo test waits for a tournament from
 * the server's own timetable, while the HostedTournament tests create one and push the server's
 * clock from stage to stage. The helpers here lead a game into the list and back to the fixtures,
 * and the id the server prints for a tournament begins the paths of its widgets. Order matters
 * throughout: a purse is read just before the step whose price or prize is being measured, and a
 * player has to be registered before the clock passes the start.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/strings.h"
#include "journeys/roads.h"
#include "journeys/tourist.h"

namespace journeys {
namespace {

using namespace base;

constexpr int ROOKIE_FEE = 200, ROOKIE_PRIZE = 1000, ROOKIE_THIRD_PRIZE = 150;

// Stops at whatever the list shows first, which for a new player is the how-to pages. A player who
// has been through them gets the list itself.
void OpenList(Game& game) {
    OpenModes(game);
    game.Tap("modes/knockOut");
    game.Run(2);
}

// For a player's first visit only: it waits for the how-to pages, so it would wait in vain once
// they have been seen.
void OpenListPastTheHowToPages(Game& game) {
    OpenList(game);
    game.WaitForText("HOW TOURNAMENTS WORK");
    game.PressBack();
    game.Run(1);
}

/// A rating request, an advertisement or the league's news may stand between the result page and the
/// fixtures.
void ReturnToFixtures(Game& game) {
    // The interruptions come in no fixed number, so each pass gives the screen a second and closes
    // what it can. Either sign ends the wait, since a prize on offer may come up with the
    // fixtures.
    game.RunUntil(
        [&] {
            game.Run(1);
            for (const char* close : {"rating/close", "buttons/tournamentHome", "ad/leave",
                                      "leagueScreen/welcome/ok", "leagueScreen/screen/back"}) {
                if (game.CanTap(close)) game.Tap(close);
            }
            return game.CanTap("side/share") || game.CanTap("prizeWon/collect");
        },
        "the fixtures");
}

/// The first word of the operator's first line about a tournament of that template.
std::string IdOfFirst(const Server& server, std::string_view kind) {
    // The word is sought in the whole line, and the first line that holds it wins, so the answer
    // changes as tournaments close and new ones head the list.
    for (const std::string& line : Split(server.Admin({"tournaments"}), "\n")) {
        if (Contains(line, kind)) return Split(line, " ").front();
    }
    throw std::runtime_error("there is no such tournament");
}

TEST(SoloTournament, ALonePlayerBeatsThreeBotsAndCollectsOnce) {
    const TempFolder profile;
    const Server server = Server::Inside(profile.GetPath());
    MakeGuestWithOnlineSave(profile.GetPath(), server);
    server.Admin({"set", "StoreData/AIForTournaments", R"([{"Round": -1, "Semi": -1, "Final": -1}])"});
    Game game(profile.GetPath(), {"--seed", "1"});
    game.Tap("body/online", 30);
    ReachHomePage(game);

    OpenList(game);
    game.Screenshot("tournament_how_to");
    // On this first showing there is no close button, so the pages are left by the play button at
    // their end or by the back key.
    EXPECT_FALSE(game.Find("howTo/close"));
    // The first page already has its picture, so two taps give those numbered 2 and 3.
    for (int page = 0; page < 2; ++page) {
        game.Tap("howTo/next");
        game.Run(1.1f);
        game.Screenshot(fmt::format("tournament_how_to_{}", page + 2));
    }
    game.Tap("howTo/play");
    game.Run(1);

    // The list is fresh after a registration has closed, so there is time for what follows.
    const std::string closing = IdOfFirst(server, "rookie");
    game.RunUntil(
        [&] {
            game.Run(5);
            return !game.Find(closing + "/register");
        },
        "a registration to close", 200);
    // Asked for again because the tournament in `closing` no longer takes entries. Everything
    // below has to use the new id.
    const std::string id = IdOfFirst(server, "rookie");
    const int purse = CoinsOf(game);
    game.Tap(id + "/register");
    game.Run(1);
    EXPECT_EQ(game.TextOf(id + "/players/value"), "1/8");
    EXPECT_EQ(CoinsOf(game), purse - ROOKIE_FEE);
    game.Screenshot("tournament_list");
    game.Tap(id + "/info");
    game.Run(0.5f);
    EXPECT_EQ(game.TextOf("prizeList/winner/amount"), std::to_string(ROOKIE_PRIZE));
    game.Screenshot("tournament_prizes");
    game.PressBack();

    game.RunUntil(
        [&] {
            game.Run(2);
            return game.Shows("Preparing...");
        },
        "the draw", 200);
    // The same widget folds and unfolds the banner. The first tap must take the yes button away
    // and the second bring it back, as it is needed to go on to the fixtures.
    game.Tap("roundBanner/fold", 30);
    EXPECT_FALSE(game.Find("roundBanner/yes"));
    game.Tap("roundBanner/fold");
    game.Run(0.5f);
    game.Screenshot("tournament_banner");
    // Its handle once hung over the badge of the live tournament.
    Tourist(game, "Tournament").ExpectApart("roundBanner/", "/live/");
    game.Tap("roundBanner/yes");
    game.WaitForText("ROUND ONE AT Colombo");
    game.Run(0.5f);

    const std::pair<const char*, const char*> rounds[] = {
        {"myRound1", "YOU ARE QUALIFIED FOR SEMI-FINALS !"},
        {"mySemis", "YOU ARE QUALIFIED FOR FINALS !"},
        {"myFinals", "YOU ARE A CHAMPION !"},
    };
    for (const auto& [card, cheer] : rounds) {
        const std::string enter = fmt::format("{}/enter", card);
        game.RunUntil([&] { return game.CanTap(enter); }, enter, 40);
        game.Screenshot(fmt::format("tournament_{}", card));
        game.Tap(enter);
        game.WaitForScene(MATCH);
        Batter batter(game);
        // A result also ends the wait, so a lost match fails at once on the next line instead of
        // running out the time. The later rounds exist only for a winner, which is why that check
        // stops the test.
        PlayUntil({&batter}, [&] { return game.Shows(cheer) || batter.HasResult(); }, cheer);
        ASSERT_TRUE(game.Shows(cheer));
        game.Run(2);
        game.Screenshot(fmt::format("tournament_{}_cheer", card));
        PlayToResult({&batter});
        ReturnToFixtures(game);
    }

    game.WaitForText("CHAMPION!");
    game.Run(1);
    game.Screenshot("tournament_prize");
    const int beforePrize = CoinsOf(game);
    game.Tap("prizeWon/collect");
    // The back key follows the tap with no time run between them, and the prize must still be
    // paid, once and in full.
    game.PressBack();
    game.Run(2);
    EXPECT_EQ(CoinsOf(game), beforePrize + ROOKIE_PRIZE);
    game.Screenshot("tournament_won");
    game.PressBack();
    game.Tap(id + "/results");
    game.Run(1);
    EXPECT_FALSE(game.Find("prizeWon/collect"));

    ReachHomePage(game);
    game.Tap("home/profile");
    game.Run(0.5f);
    EXPECT_EQ(game.TextOf("cups/value"), "1/1");
    game.PressBack();
    OpenList(game);
    EXPECT_FALSE(game.Shows("HOW TOURNAMENTS WORK"));
}

// A server of the test's own, with a tournament that starts LEAD seconds after its creation. Round
// one can then be entered for ENTRY_WINDOW seconds, and three times STAGE takes the clock past the
// end of the whole tournament.
class HostedTournament : public testing::Test {
protected:
    static constexpr int LEAD = 600, ENTRY_WINDOW = 300, STAGE = 1200;

    /// Just after the hour, so that the test's own tournament heads the list.
    HostedTournament() {
        constexpr int HOUR = 3600;
        // At 2400 seconds past the hour this passes 1200 more. On the hour exactly it passes a
        // full 3600, which lands on the next one.
        Pass(HOUR - static_cast<int>(WallClock().UtcNow().UnixSeconds() % HOUR));
    }

    std::string Create(const std::string& kind) {
        return std::string(
            Trim(server->Admin({"create-tournament", kind, std::to_string(LEAD), "in-order"})));
    }
    void Pass(int seconds) { server->Admin({"advance-clock", std::to_string(seconds)}); }

    // The port is read before the kill and used again, so that games already running find the new
    // server where the old one was. The clock is moved between the two, so the time goes by with
    // nobody serving, and the same folder hands the stored state on.
    void RestartServer(int secondsDown) {
        const int port = server->Port();
        server->Kill();
        Pass(secondsDown);
        server.emplace(folder / "server", port);
    }

    /// In the online save, in place of the last man.
    void GiveAnEpicPlayer(const std::string& userId) {
        const auto get = [&](const std::string& path) {
            return ParseJson(server->Admin({"get", path})).value();
        };
        constexpr int EPIC = 2;
        const Json cards = get("InitCardData/allDataPack/myPlayerCardPack/playerCards");
        const Json epic =
            *std::ranges::find(cards, EPIC, [](const Json& card) { return IntMember(card, "card_grade"); });
        Json save = get("users3/" + userId);
        Json& lastMan = save["publicData"]["startingXiData"].back();
        // The id is changed before the entry is copied, so the team and the collection name the
        // same card. The save is written back whole, so this belongs before the game starts and
        // loads it.
        lastMan["cardId"] = epic["id"];
        save["privateData"]["allCardData"].push_back(lastMan);
        server->Admin({"set", "users3/" + userId, JsonText(save)});
    }

    /// Leaves the game on the fixtures.
    static void Register(Game& game, const std::string& id) {
        OpenListPastTheHowToPages(game);
        game.Tap(id + "/register");
        game.Tap(id + "/registered");
        game.WaitForText("ROUND ONE AT");
    }

    // Declared before the server, which lives inside it: members are built in this order and
    // destroyed in reverse, so the server goes before its folder.
    const TempFolder folder;
    std::optional<Server> server{folder / "server"};
};

TEST_F(HostedTournament, OnlyOneOfTwoEntersAndHisPrizeOutlivesTheServer) {
    const std::string id = Create("rookie");
    Veteran ann(folder / "ann", *server, {}, 1), bob(folder / "bob", *server, {}, 2);
    Register(ann, id);
    Register(bob, id);
    ann.partner = &bob;

    Pass(LEAD);
    ann.Tap("myRound1/enter");
    ann.WaitForText("WAITING FOR YOUR OPPONENT");
    // Leaving the waiting page does not undo her entry: the countdown shows, and she goes through
    // when the window closes.
    ann.PressBack();
    ann.Run(1);
    ann.Screenshot("tournament_countdown");
    EXPECT_TRUE(ann.Find("countdown/seconds"));
    EXPECT_FALSE(bob.Find("roundBanner/yes")) << "he is looking at the fixtures";

    Pass(ENTRY_WINDOW);
    ann.RunUntil([&] { return ann.Find("mySemis/location").has_value(); }, "a semi-final");
    EXPECT_FALSE(ann.Find("countdown/seconds"));
    bob.WaitForText("Did not Enter on time!");
    bob.Screenshot("tournament_missed");

    // Read after the entry fee has gone, so only the prize may change it: 5000 here must end as
    // 5150.
    const int purse = CoinsOf(ann);
    // These 3600 seconds take in the rest of the tournament. Ann never plays her semi-final, so
    // she finishes as a semi-finalist with the third prize.
    RestartServer(3 * STAGE);
    ann.WaitForText("SEMI-FINALIST");
    ann.Tap("prizeWon/collect");
    ann.Run(1);
    // The second restart comes a second after the claim, so the payment has to survive in what the
    // server stored. Otherwise the prize would be offered again or the coins lost.
    RestartServer(1);
    ann.Run(5);
    ann.PressBack();
    ann.Tap(id + "/results");
    ann.Run(1);
    EXPECT_FALSE(ann.Find("prizeWon/collect"));
    EXPECT_EQ(CoinsOf(ann), purse + ROOKIE_THIRD_PRIZE);

    ann.Tap("R1/A");
    ann.Run(1);
    EXPECT_FALSE(ann.CanTap("R1/A")) << "the bot's details are open";
}

TEST_F(HostedTournament, TwoHumansPlayTheirFixtureAndTheWinnerGoesOn) {
    const std::string id = Create("rookie");
    Veteran ann(folder / "ann", *server, {}, 1), bob(folder / "bob", *server, {}, 2);
    Register(ann, id);
    Register(bob, id);
    bob.partner = &ann;
    // Taken after registration, so the entry fee is already out of it. What the last check looks
    // for is the fee of the match itself, as the round's card states it.
    const int purse = CoinsOf(ann);

    Pass(LEAD);
    ann.Tap("myRound1/enter");
    bob.Tap("myRound1/enter");
    bob.WaitForScene(MATCH, 30);
    // From here PlayToResult is given both games, so bob no longer brings ann along.
    bob.partner = nullptr;
    // The late style makes ann the weaker bat, so that the match has a known winner.
    Batter weak(ann, Batter::Style::Late), strong(bob);
    PlayToResult({&weak, &strong});
    // The scores stand on the result pages, so they are read before ReturnToFixtures leaves them.
    const std::string winning = bob.TextOf("result/player/score"), losing = ann.TextOf("result/player/score");

    for (Game* game : {&ann, &bob}) {
        ReturnToFixtures(*game);
        // Ann registered first and holds place A, bob place B. Both games must show the same
        // scores, but only bob's may show a semi-final.
        EXPECT_EQ(game->TextOf("R0/A/score"), losing);
        EXPECT_EQ(game->TextOf("R0/B/score"), winning);
        EXPECT_EQ(game->Shows("Semis at Colombo"), game == &bob);
    }
    EXPECT_EQ(CoinsOf(ann), purse - ParseInt(ann.TextOf("myRound1/fee/amount")).value());
}

TEST_F(HostedTournament, AnOpponentWhoEntersButNeverComesGivesAWalkOver) {
    const std::string id = Create("rookie");
    Veteran ann(folder / "ann", *server, {}, 1), bob(folder / "bob", *server, {}, 2);
    Register(ann, id);
    Register(bob, id);
    Pass(LEAD);
    ann.Tap("myRound1/enter");
    // Her entry must have reached the server before the game is killed, or she would count as one
    // who never entered.
    ann.WaitForText("WAITING FOR YOUR OPPONENT");
    ann.Kill();

    const int purse = CoinsOf(bob);
    bob.Tap("myRound1/enter");
    bob.WaitForText("CURRENTLY NOT ABLE TO CONNECT WITH YOUR OPPONENT", 10);
    bob.PressBack();
    ReturnToFixtures(bob);
    EXPECT_EQ(bob.TextOf("R0/A/score"), "DC");
    EXPECT_TRUE(bob.Shows("Semis at Colombo"));
    // The purse was read before he entered, so a walk-over must cost him nothing, unlike a match
    // that is played and lost.
    EXPECT_EQ(CoinsOf(bob), purse);
}

TEST_F(HostedTournament, OnlyTheRightCodeOpensAPrivateOne) {
    const std::string id = Create("private");
    server->Admin({"set-entry-code", id, "googly"});
    Veteran game(folder / "ann", *server);
    OpenListPastTheHowToPages(game);

    game.Tap(id + "/register");
    const auto tryCode = [&](const std::string& code) {
        game.Tap("entryCode/code");
        game.Do("type " + code);
        game.Tap("entryCode/enter");
        game.Run(1);
        // A refused code leaves the entry box open, so its absence means success, and a second try
        // can follow without tapping register again.
        return !game.Find("entryCode/enter");
    };
    EXPECT_FALSE(tryCode("doosra"));
    game.Screenshot("tournament_entry_code");
    EXPECT_TRUE(tryCode("googly"));
    EXPECT_TRUE(game.CanTap(id + "/registered"));
}

TEST_F(HostedTournament, ACancelledOneGivesOneTicketBackOnce) {
    const std::string id = Create("silver");
    const std::string userId = MakeGuestWithOnlineSave(folder / "ann", *server);
    server->Admin({"set", "UserTourneyTicketData/" + userId + "/currentTickets/silverTickets", "2"});
    GiveAnEpicPlayer(userId);
    Game game(folder / "ann", server->GameOptions());
    game.Tap("body/online", 30);
    ReachHomePage(game);
    Register(game, id);

    server->Admin({"cancel-tournament", id});
    game.WaitForText("CANCELLED");
    game.Screenshot("tournament_cancelled");
    game.Tap("ticketBack/claim");
    game.Run(1);
    game.PressBack();
    game.Run(0.5f);
    // He began with two, so two again means the claim returned just what registering took. The
    // bronze count shows that the ticket went back to its own kind.
    EXPECT_EQ(game.TextOf("leagues/silver/tickets"), "2");
    EXPECT_EQ(game.TextOf("leagues/bronze/tickets"), "0");
    game.Tap(id + "/open");
    game.WaitForText("MY MATCHES");
    EXPECT_FALSE(game.Find("ticketBack/claim"));
}

// The game is closed once it has sent its claim: the server takes it, and the answer is never heard.
TEST_F(HostedTournament, AClaimWhoseAnswerWasLostIsOfferedAgainAndGrantsOneTicket) {
    const std::string id = Create("rookie");
    MakeGuestWithOnlineSave(folder / "ann", *server);
    // Only a first start asks where the save is.
    bool isFirst = true;
    const auto start = [&] {
        auto game = std::make_unique<Game>(folder / "ann", server->GameOptions());
        // The exchange yields true on the first call and false after it, so later starts skip the
        // question.
        if (std::exchange(isFirst, false)) game->Tap("body/online", 30);
        ReachHomePage(*game);
        return game;
    };
    // The how-to pages were dismissed in the first run, so the plain OpenList will do here.
    const auto openFixtures = [&](Game& game) {
        OpenList(game);
        game.Tap(id + "/open");
        game.WaitForText("MY MATCHES");
    };

    std::unique_ptr<Game> game = start();
    Register(*game, id);
    server->Admin({"cancel-tournament", id});
    game->WaitForText("CANCELLED");
    game->Tap("ticketBack/claim");
    // No time is run between the tap and this, since that would let the answer arrive. Each game
    // must also quit before the next start, as they share one profile folder.
    game->Quit();

    game = start();
    openFixtures(*game);
    game->Screenshot("tournament_claim_again");
    game->Tap("ticketBack/claim");
    game->Run(1);
    game->PressBack();
    game->Run(0.5f);
    // The entry was paid in coins, but a cancelled rookie tournament gives back a bronze ticket.
    // The claim has now been sent twice, and the count must still be one.
    EXPECT_EQ(game->TextOf("leagues/bronze/tickets"), "1");
    game->Quit();

    game = start();
    openFixtures(*game);
    EXPECT_FALSE(game->Find("ticketBack/claim"));
    game->PressBack();
    game->Run(0.5f);
    EXPECT_EQ(game->TextOf("leagues/bronze/tickets"), "1");
}

TEST_F(HostedTournament, TheScreenCanBeLeftWhenTheServerIsGone) {
    Veteran game(folder / "ann", *server);
    server->Kill();
    OpenList(game);
    game.WaitForText("No Internet!");
    game.Run(0.5f);
    game.Tap("message/ok");
    game.Run(0.5f);
    game.PressBack();
    game.RunUntil([&] { return game.CanTap("modes/knockOut"); }, "the modes page", 1);
}

/// Width and height, from the header of a PNG file.
std::array<int, 2> PictureSize(const Path& file) {
    // A missing file reads as empty and so fails the length check below.
    const std::string bytes = ReadFile(file).value_or("");
    constexpr size_t WIDTH_AT = 16, HEADER = 24;
    if (bytes.size() < HEADER) throw std::runtime_error("no picture at " + file.string());
    const auto number = [&](size_t at) {
        int value = 0;
        // PNG stores its numbers with the highest byte first: 0, 0, 7, 128 gives 7 * 256 + 128 =
        // 1920. The cast matters because a plain char may be signed, which would turn 128 into
        // -128.
        for (size_t byte = at; byte < at + 4; ++byte) value = value * 256 + static_cast<uint8_t>(bytes[byte]);
        return value;
    };
    return {number(WIDTH_AT), number(WIDTH_AT + 4)};
}

// The shared picture is a fixed part of the screen, so the bracket must be laid out inside it.
TEST_F(HostedTournament, TheSharedPictureHoldsTheWholeBracket) {
    const std::string id = Create("rookie");
    Veteran ann(folder / "ann", *server);
    Register(ann, id);
    Pass(LEAD);
    ann.WaitForText("ENTER");
    const Path frame = folder / "frame.png";
    // The whole screen is pictured before sharing, to give the size that the shared part is
    // measured against.
    ann.Do("shot " + frame.string());
    ann.Tap("side/share");
    ann.Run(1);

    const auto [width, height] = PictureSize(frame);
    const auto [sharedWidth, sharedHeight] = PictureSize(folder / "ann" / "cache" / "dxn.png");
    EXPECT_NEAR(sharedWidth, 0.7 * width, 1);
    EXPECT_NEAR(sharedHeight, 0.73 * height, 1);
    // The shared part runs from 19 to 92 hundredths of the height, which is the 0.73 above. On a
    // screen 1600 by 900 it is 1120 by 657, from 171 down to 828. The checks allow a pixel for
    // rounding at top and bottom.
    const double top = 0.19 * height, bottom = 0.92 * height;
    int seen = 0;
    for (const SeenWidget& widget : ann.Widgets()) {
        if (!Contains(widget.path, "fixtures/rounds/")) continue;
        const auto [x, y, w, h] = widget.rect;
        EXPECT_GE(y, top - 1) << widget.path;
        EXPECT_LE(y + h, bottom + 1) << widget.path;
        EXPECT_LE(x + w, sharedWidth) << widget.path;
        ++seen;
    }
    // Without this count the loop would pass on a page where no widget matched.
    EXPECT_GT(seen, 14) << "every player of the bracket is on the page";
}

}  // namespace
}  // namespace journeys
