// Every screen and pop-up that a player can reach, and one over of a match, in pictures.
#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/roads.h"
#include "journeys/tour_checks.h"
#include "journeys/tourist.h"

namespace journeys {
namespace {

using namespace base;

/// A few days into the game, with something to see on every page.
constexpr Career CAREER{.matches = 6, .coins = 5000, .trophies = 150, .cash = 75, .more = R"({
    "onlineData/nickName": "Asha",
    "publicData/totalWins": 4,
    "publicData/bestScore": 31,
    "privateData/firstInstallVersion": "1.3.8",
    "privateData/kitBagData/kitBagSlotData": [
        {"kitId": "P01", "slotStatus": 1}, {"kitId": "MK01", "slotStatus": 1},
        {"kitId": "PK01", "slotStatus": 3}, {"kitId": "", "slotStatus": 0}]})"};

// All four slots hold a bag with status 1, the one that shows as "slot0/locked" under CAREER, and
// the wallet holds 0 coins. EmptyPockets needs both: the first for the message about full slots,
// the second for the refusal at a room.
constexpr Career NO_COINS_AND_NO_FREE_SLOT{.coins = 0, .trophies = 150, .more = R"({
    "privateData/kitBagData/kitBagSlotData": [
        {"kitId": "P01", "slotStatus": 1}, {"kitId": "P01", "slotStatus": 1},
        {"kitId": "P02", "slotStatus": 1}, {"kitId": "P02", "slotStatus": 1}]})"};

// Takes one step through an opening kit bag: the decline button if it is offered, else a tap
// anywhere on the bag's screen. The 2.5 seconds let the next drop come up, so callers can loop for
// as long as the screen takes taps.
void TakeNextDrop(Game& game) {
    game.Tap(game.CanTap("decline") ? "decline" : "kitBagOpening/screen");
    game.Run(2.5f);
}

// Gives each test a fresh temporary folder and a server inside it, since googletest builds a new
// fixture for every test. Nothing saved by one test reaches another.
class Tour : public testing::Test {
protected:
    // Starts the game on the same "player" folder that the server uses, so a second launch within
    // a test finds what the first one saved. The fixed seed keeps the deals alike from run to run.
    Game Launch() { return Game(folder / "player", {"--seed", "1"}); }
    // Names the pictures after the running test, so a look at "splash" in FirstRun goes under
    // "tour/FirstRun_" with a running number. A test that looks at a second game gives that
    // tourist a name of its own to keep the two sets apart.
    Tourist Of(Game& game) { return {game, testing::UnitTest::GetInstance()->current_test_info()->name()}; }

    /// Looks at each thing that greets the player on the way in, and backs out of it.
    static void PassGreetings(Game& game, Tourist& tourist) {
        game.WaitForScene(MENU);
        // The condition does work of its own: each round waits, pictures whatever still covers the
        // home page, and backs out of it. It may therefore take several rounds, one for each
        // greeting, and how many come need not be known beforehand.
        game.RunUntil(
            [&] {
                // Time for the last greeting to close and the next to appear. Without it the home
                // page could seem free between two greetings; it is also why the look below
                // settles for 0 seconds.
                game.Run(3);
                if (game.CanTap("home/play")) return true;
                tourist.Look("greeting", 0);
                game.PressBack();
                // A promotion's prize.
                while (game.CanTap("kitBagOpening/screen")) TakeNextDrop(game);
                return false;
            },
            "the home page", 90);
    }

    // Must stay declared before the server: members are built in this order, and the server's path
    // is made from the folder. Destruction runs the other way, so the folder outlives the server.
    const TempFolder folder;
    const Server server = Server::Inside(folder / "player");
};

// For tests that begin on the home page with CAREER's progress, all greetings already passed.
class MenuTour : public Tour {
protected:
    // The game and the tourist, though declared below, are built before this body runs, so both
    // are ready for use here.
    MenuTour() { PassGreetings(game, tourist); }

    // Declared before the tourist, which is made from it, and built after the base's folder and
    // server, which it needs.
    Veteran game{folder / "player", server, CAREER};
    Tourist tourist = Of(game);
};

// Follows a player with no save from the splash through login, first bag, lesson and first match
// to the home page. Each step opens the way to the next, so the order can't be changed.
TEST_F(Tour, FirstRun) {
    Game game = Launch();
    Tourist tourist = Of(game);
    tourist.Look("splash", 1.5f);
    game.RunUntil([&] { return game.CanTap("login/guest"); }, "the login page");
    tourist.Look("login");
    // Backing out of the account picker makes the login fail, and that notice has to be closed
    // before the guest button can be tapped.
    tourist.TapAndLook("login/facebook", "account_picker");
    game.PressBack();
    tourist.Look("login_failed");
    game.Tap("loginFailed/ok");
    tourist.Tap("login/guest");
    // A short settling time, since the loading page passes by itself and a longer wait could miss
    // it.
    tourist.Look("loading", 0.2f);
    game.WaitForScene(MENU);
    tourist.Look("first_bag", 2);
    TapThroughKitBag(game, "firstSquad/continue");
    tourist.Look("first_squad", 2);
    // Ends with the window back at its usual size, so the tap that follows meets the layout it
    // expects.
    tourist.LookAtEverySize("first_squad");
    game.Tap("firstSquad/continue");
    game.WaitForScene(MATCHMAKING);
    tourist.Look("searching");
    game.WaitForScene("SceneLoadingMatch");
    tourist.Look("loading_match", 0.5f);

    game.WaitForText("Follow the Steps");
    tourist.Look("lesson");
    game.Tap("lesson/ok");
    tourist.Look("lesson_bowler");
    // ExpectApart also fails when it finds no pair to compare, so this shows that both the skip
    // button and the bowlers are on screen.
    tourist.ExpectApart("lesson/skip", "bowlerSelector/");
    game.Tap("bowlerSelector/bowler0");
    // The lesson's balls are a four, a six and a wicket.
    Batter watcher(game, Batter::Style::Leave);
    for (const char* button : {"rightButton", "leftButton", "leftButton"}) {
        game.Run(1);
        // The lesson pauses for its button, so the button taking a tap is the sign that the ball
        // is ready.
        game.RunUntil([&] { return game.CanTap(button); }, "the next ball");
        tourist.Look("lesson_ball", 6);
        // The hint of the right-hand button and the speed gun stand on the skip's side.
        tourist.ExpectApart("lesson/skip", "speedGun/");
        // Asked only on the right-hand ball, as ExpectApart would fail for want of a pair if no
        // hint were shown. The string_view makes the test compare characters; two plain char
        // pointers would compare addresses.
        if (std::string_view(button) == "rightButton") tourist.ExpectApart("lesson/skip", "rightHand/hint/");
        game.Tap(button);
        // The watcher's steps are what move the game on while it is filmed: one picture, then five
        // steps, until the coach's box can be tapped. A ball that takes over 60 seconds of game
        // time fails the test.
        tourist.FilmUntil(watcher, [&] { return game.CanTap("lesson/ok"); });
        tourist.Look("lesson_coach", 0.5f);
        EXPECT_FALSE(game.CanTap("lesson/skip")) << "the skip button is not under the box's dim";
        game.Tap("lesson/ok");
    }
    tourist.Look("lesson_end", 0.5f);
    game.Tap("lesson/ok");
    Batter batter(game);
    PlayToResult({&batter});
    tourist.Look("result", 5);
    game.Tap("buttons/firstHome");

    game.WaitForScene(MENU);
    tourist.Look("tutorial_bag", 6);
    tourist.TapAndLook("kitBagTutorial/bag", "tutorial_timer");
    // The start button is tapped only if it is there; either way the wait below needs the bag's
    // timer to run out.
    if (game.CanTap("startTimer/start")) game.Tap("startTimer/start");
    game.RunUntil([&] { return game.Find("kitBagTutorial/ready").has_value(); }, "the bag to unlock");
    game.Tap("kitBagTutorial/bag");
    TapThroughKitBag(game, "leagueScreen/welcome/ok");
    PassGreetings(game, tourist);
    tourist.Look("home");
}

// Three launches on one save, with the server's state changed before each: a gift, then a ban,
// then a higher minimum version.
TEST_F(Tour, Greetings) {
    const std::string userId = MakeGuestWithOnlineSave(folder / "player", server, CAREER);
    server.Admin({"send-gift", userId, "50"});
    Game game = Launch();
    Tourist tourist = Of(game);
    game.WaitForText("WELCOME BACK!");
    tourist.Look("saved_game");
    game.Tap("body/online");
    PassGreetings(game, tourist);
    // The game is closed before the ban and the next launch, because both launches use the same
    // folder and the ban is to be met on the way in.
    game.Quit();

    server.Admin({"ban", userId});
    Game banned = Launch();
    banned.WaitForText("ACCOUNT BANNED");
    Tourist(banned, "Banned").Look("notice");
    banned.Quit();

    // The account is still banned at this point, so the wait below also shows that the update
    // notice comes up in spite of the ban.
    server.Admin({"min-version", "9.0.0", "yes"});
    Game outdated = Launch();
    outdated.WaitForText("UPDATE AVAILABLE");
    Tourist(outdated, "Outdated").Look("notice");
}

// Relies on Visit to come back after each page: it presses back once, then fails unless the
// opener, and the buttons that stood beside it, take taps again. Whatever runs inside a Visit must
// therefore leave the visited page on top.
TEST_F(MenuTour, Home) {
    tourist.Look("home");
    tourist.LookAtEverySize("home");
    tourist.Visit("home/profile", "profile", [&] {
        tourist.TapAndLook("profilePanel/flag", "flags");
        // The picker is closed by its own button, which leaves the profile open for the back key
        // of the enclosing Visit.
        tourist.Tap("flagPicker/close");
        tourist.TapAndLook("avatarTab", "avatars");
    });
    tourist.Visit("topPanel/settings", "settings", [&] {
        tourist.Visit("settingsPanel/credits", "credits");
        tourist.Visit("settingsPanel/tours", "guided_tours");
        tourist.Visit("settingsPanel/privacy", "link");
    });
    tourist.Visit("home/dailyReward", "calendar");
    tourist.Visit("home/objectives", "objectives");
    tourist.Visit("home/inbox", "inbox");
    tourist.Visit("home/deals", "deals");
    tourist.Visit("home/bestOffer", "best_offer");
    tourist.Visit("offerButtons/combos", "combos");
    tourist.Visit("offerButtons/starter", "starter_pack");
    tourist.Visit("home/moreGames", "more_games");
    tourist.Visit("home/gameServices", "records",
                  [&] { tourist.Visit("records/achievements", "achievements"); });
    tourist.TapAndLook("home/social", "follow");
    for (const char* shown : {"/facebook", "/telegram"}) tourist.ExpectApart(shown, "/version");
    tourist.Visit("home/league", "league", [&] { tourist.Visit("leagueScreen/help", "league_rules"); });
    // The banners take turns, so each is awaited until it can be tapped. The VIP pass comes last
    // because the next step taps it while it is still showing.
    for (const char* banner : {"home/kitBagOffer", "home/comboOffer", "home/vipPass"}) {
        game.RunUntil([&] { return game.CanTap(banner); }, banner);
        tourist.Look("banner");
    }
    tourist.TapAndLook("home/vipPass", "vip_pass");
    game.PressBack();
    game.Run(1);
    // The first back key closes the VIP pass; this one, pressed on the bare home page, brings up
    // the question about quitting.
    game.PressBack();
    tourist.Look("quit");
    tourist.LookAtEverySize("quit");
    tourist.Tap("quit/stay");
    tourist.TapAndLook("home/watchVideo", "free_coins");
    // Left to the end, as the test has no step that comes back from the video.
    tourist.Tap("freeCoins/watch");
    tourist.Look("video", 3);
}

TEST_F(MenuTour, Squad) {
    tourist.Visit("home/squad", "squad", [&] {
        tourist.Visit("startingEleven/row1", "player");
        tourist.Visit("aboutGrades", "grades");
        tourist.Visit("startingEleven/share", "share_eleven");
        // Reordering is switched on here and off again two taps later. In between, a tap on a row
        // belongs to the reordering, where earlier the same kind of tap opened the player.
        tourist.Tap("startingEleven/reorder");
        tourist.TapAndLook("startingEleven/row3", "reorder");
        tourist.Tap("startingEleven/reorder");
        tourist.TapAndLook("roles/keepers", "keepers");
        // Both the swap and its confirmation are left by the back key, so the visit never confirms
        // a swap.
        tourist.Visit("owned/tile[2]", "swap", [&] { tourist.Visit("choosing/row7", "swap_confirmation"); });
        for (const char* kind : {"bats", "helmets", "jerseys"}) {
            tourist.TapAndLook(fmt::format("kinds/{}", kind), kind);
            // The longest names of all the cards.
            if (std::string_view(kind) == "helmets") tourist.LookAtEverySize(kind);
        }
        // Returns to the eleven first, so that the single back key of the enclosing Visit leads
        // home.
        tourist.Tap("toEleven");
    });
    tourist.Tap("topPanel/settings");
    tourist.Tap("settingsPanel/tours");
    tourist.TapAndLook("tourChoice/cards", "guided_tour");
    // The same name serves twice, since the running number in the file name keeps the two pictures
    // apart.
    tourist.TapAndLook("tour/spotlight", "guided_tour");
}

// Depends on CAREER's slots: 0 and 1 hold bags with status 1, shown as locked, and slot 2 has
// status 3, shown as ready.
TEST_F(MenuTour, KitBags) {
    tourist.Visit("slot0/locked", "locked_bag");
    // The visit above only looked at the bag. This time its timer is started, so that slot 1 is
    // next seen as a bag that has to wait.
    tourist.Tap("slot0/locked");
    tourist.TapAndLook("kitBagPopUp/startTimer", "running_bag");
    game.PressBack();
    tourist.Visit("slot1/locked", "waiting_bag");
    tourist.TapAndLook("slot2/ready", "opening");
    while (game.CanTap("kitBagOpening/screen")) {
        TakeNextDrop(game);
        tourist.Look("drop", 0);
    }
}

TEST_F(MenuTour, Store) {
    tourist.Visit("home/store", "cards", [&] {
        tourist.Visit("deal/open", "card");
        tourist.TapAndLook("kitBagsTab", "kit_bags");
        // CAREER's 75 cash is too little for this kit, which is what brings up the refusal. A
        // richer career would change the picture.
        tourist.Visit("kit/cash", "not_enough_cash");
        tourist.TapAndLook("cashTab", "cash");
        tourist.LookAtEverySize("cash");
        tourist.Visit("cashPack/buy", "purchase");
        // A purchase says what it bought, and the total counts up to the new figure.
        const auto cash = [&] {
            // The label groups its digits, so "1,250" has to become "1250" before it is parsed. A
            // label that holds no number makes value() throw.
            return ParseInt(ReplaceAll(game.TextOf("topPanel/cash/amount"), ",", "")).value();
        };
        // Read after the visit to the purchase, which backed out without buying, and just before
        // the real one.
        const int before = cash();
        tourist.Tap("cashPack/buy");
        tourist.Tap("purchase/buy");
        game.Run(0.3f);
        tourist.Look("bought", 0);
        EXPECT_EQ(game.TextOf("receipt/label"), "Bought: Cash Pack 1");
        // Caught while the figure is still climbing. From 75, readings of 90 and then 120 would
        // pass, while 120 and 120 would fail, because the total jumped straight to its end. Longer
        // waits above would let the count finish and break the check.
        const int counting = cash();
        game.Run(1);
        EXPECT_GT(cash(), counting);
        EXPECT_GT(counting, before);
        for (const char* shelf : {"coins", "tickets", "offers"})
            tourist.TapAndLook(fmt::format("{}Tab", shelf), shelf);
    });
}

TEST_F(MenuTour, Modes) {
    tourist.TapAndLook("home/play", "advice");
    // The advice doesn't have to appear; when it does, it must go before the modes can be seen.
    if (game.CanTap("message/close")) game.PressBack();
    tourist.Look("modes");
    tourist.LookAtEverySize("modes");
    tourist.TapAndLook("modes/franchise", "premier_league");
    tourist.Visit("leagueMode/done", "league_entry");
    game.PressBack();
    game.Run(1);
    // The back keys above may lead to the modes or all the way home, so the modes are opened again
    // only if they are gone.
    if (!game.CanTap("modes/online")) tourist.Tap("home/play");
    tourist.Visit("modes/online", "rival", [&] {
        tourist.Visit("choice/private", "private_room", [&] { tourist.Visit("createOrJoin/join", "join"); });
    });
    // Opened again after the visit, this time to stay and go on to the public rooms.
    tourist.Tap("modes/online");
    tourist.Tap("choice/public");
    tourist.Look("rooms", 3);
    tourist.LookAtEverySize("rooms");
    for (const char* arrow : {"roomCarousel/previous", "roomCarousel/next"})
        tourist.ExpectApart(arrow, "/room[");
    tourist.TapAndLook("roomCarousel/next", "locked_room");
}

TEST_F(MenuTour, OneOver) {
    using enum Batter::Style;
    OpenRooms(game, "public");
    tourist.Tap("room/play");
    game.Run(1);
    if (game.CanTap("message/close")) game.Tap("message/close");
    game.WaitForScene(MATCHMAKING);
    // The opponent's card comes once he is found, and goes with the page as the match loads.
    game.RunUntil(
        [&] {
            return std::ranges::any_of(game.Widgets(), [](const SeenWidget& widget) {
                return base::Contains(widget.path, "opponent/card/");
            });
        },
        "the opponent's card", 30);
    // Lets the card come to rest, so the kits and the picture are taken at once, before the page
    // goes.
    game.Run(1);
    tourist.ExpectSidesInTheirOwnKits("player/card", "opponent/card");
    tourist.Look("opponent", 0);
    game.WaitForScene(MATCH);
    tourist.Look("introduction", 6);
    game.RunUntil([&] { return game.CanTap("bowlerSelector/ok"); }, "the bowlers");
    tourist.Look("bowlers");
    tourist.LookAtEverySize("bowlers");
    tourist.TapAndLook("bowlerSelector/ok", "match_up");
    game.Run(4);

    Batter batter(game);
    // Keeps the batter from choosing the next bowler, so the selector stays up at the end of the
    // over for the film to stop on.
    batter.confirmsBowler = false;
    // Six styles for the six balls of an over, mixing well-timed swings with early, late and
    // misdirected ones.
    for (const Batter::Style style : {Perfect, Early, WrongWay, Late, Perfect, WrongWay}) {
        batter.style = style;
        // The count is copied when the lambda is made, once per ball. With 2 swings before the
        // third ball, filming stops as soon as the count is 3; read afresh each time, it would
        // never be exceeded.
        tourist.FilmUntil(batter, [&, before = batter.Swings()] { return batter.Swings() > before; });
    }
    tourist.FilmUntil(batter, [&] { return game.Find("bowlerSelector/ok").has_value(); });

    batter.style = Perfect;
    // From here the batter has to confirm bowlers itself, or the match would stop at the selector
    // that is now open.
    batter.confirmsBowler = true;
    PlayToResult({&batter});
    tourist.Look("result", 5);
    tourist.LookAtEverySize("result");
    tourist.TapAndLook("chat/open", "chat");
    tourist.ExpectApart("chat/panel/", "result/player/");
    tourist.TapAndLook("chat/pictureTab", "emoji");
}

TEST_F(Tour, League) {
    {
        // The career already has two wins, so a win in this match is the third, after which the
        // rating is looked for.
        Veteran game(folder / "player", server, {.matches = 2, .more = R"({"publicData/totalWins": 2})"});
        PlayPublicMatch(game);
        Tourist(game, "ThirdWin").Look("rating", 5);
        game.Quit();
    }
    Game game = Launch();
    Tourist tourist = Of(game);
    PassGreetings(game, tourist);
    tourist.TapAndLook("home/league", "table");
    tourist.Visit("table/row[2]", "rival", [&] { tourist.LookAtEverySize("rival"); });
    tourist.TapAndLook("leagueScreen/allLeagues", "all_leagues");
    game.PressBack();
    tourist.Tap("table/row[2]");
    game.Quit();

    // The season ends while no game is running, so the next launch meets the outcome among its
    // greetings, and PassGreetings pictures it and opens any bag that comes with it.
    server.Admin({"end-season"});
    Game nextSeason = Launch();
    Tourist promoted(nextSeason, "NextSeason");
    PassGreetings(nextSeason, promoted);
}

// Takes the long way to a match: full slots first hold the player up at the play button, and the
// empty wallet then stops him at the room.
TEST_F(Tour, EmptyPockets) {
    Veteran game(folder / "player", server, NO_COINS_AND_NO_FREE_SLOT);
    Tourist tourist = Of(game);
    PassGreetings(game, tourist);
    tourist.TapAndLook("home/play", "full_slots");
    tourist.TapAndLook("message/ok", "bag_or_play");
    tourist.Tap("kitBagPopUp/startTimer");
    tourist.Tap("kitBagPopUp/skip");
    tourist.Tap("startingEleven/done");
    game.Run(1);
    // This pop-up may or may not come, and would cover the modes if left open.
    if (game.CanTap("socialPopUp/close")) tourist.Tap("socialPopUp/close");
    tourist.Tap("modes/online");
    tourist.Tap("choice/public");
    for (int room = 0; room < 2; ++room) tourist.Tap("roomCarousel/next");
    tourist.Visit("room/play", "not_enough_coins");
}

TEST_F(MenuTour, Friends) {
    MoveToNewSocialAccount(game, "Asha");
    OpenModes(game);
    tourist.TapAndLook("modes/playWithFriends", "invite");
    // The invitation opens over the friends page, so it has to go before that page can be
    // pictured.
    game.PressBack();
    tourist.Look("friends");
    tourist.TapAndLook("tabs/gameTab", "game_friends");
    tourist.TapAndLook("tabs/requestsTab", "requests");
    game.PressBack();
    tourist.Tap("modes/back");
}

TEST_F(MenuTour, Tournaments) {
    OpenModes(game);
    // All of this happens within one Visit, so a single back key from the list must lead to the
    // modes, not back through the pages of instructions.
    tourist.Visit("modes/knockOut", "how_to", [&] {
        tourist.TapAndLook("howTo/next", "how_to");
        tourist.TapAndLook("howTo/next", "how_to");
        tourist.TapAndLook("howTo/play", "list");
        tourist.Visit("hour/info", "prizes");
        // Once taken, the button goes by "registered", which the next line opens for the fixtures.
        // After the switch to the gold league, "register" is there again and is refused.
        tourist.TapAndLook("register", "registered");
        tourist.Visit("registered", "fixtures");
        tourist.TapAndLook("leagues/gold", "gold_league");
        tourist.Visit("register", "refused");
    });
}

TEST_F(Tour, OfflineHalf) {
    // Starts at the older title scene instead of the usual menu, in a folder apart from the one
    // the other tests play in.
    Game game(folder / "offline", server.GameOptions({"--scene", "SceneTitle", "--seed", "1"}));
    Tourist tourist = Of(game);
    game.Tap("login/guest", 60);
    game.WaitForScene("SceneTitle", 90);
    tourist.TapAndLook("title/start", "title");
    game.WaitForScene("SceneHome");
    game.Run(1);
    game.PressBack();
    tourist.Look("home");
    for (const char* tile : {"PanelHome/worldCup", "PanelHome/duel"}) {
        tourist.TapAndLook(tile, "message");
        game.PressBack();
    }
    tourist.Tap("PanelHome/modes");
    game.TapOver("Test Series");
    tourist.Look("coming_soon");
    game.PressBack();
    game.Run(0.5f);
    game.TapOver("ODI Series");
    game.WaitForScene("SceneTeamSel_QuickMatch", 20);
    tourist.Look("teams");
    tourist.LookAtEverySize("teams");
    tourist.TapAndLook("teams/next", "settings");
    tourist.Tap("settings/next");
    game.WaitForScene("SceneStadiumSelection");
    tourist.Look("stadiums");
    // Leftwards along the row of stadiums, a third of the window's width at a time.
    const std::vector<std::string> window = Split(WindowSize(), "x");
    const int width = ParseInt(window.at(0)).value(), height = ParseInt(window.at(1)).value();
    // Eight swipes at most, so a missing stadium can't keep the loop going; the tap after it would
    // then find nothing.
    for (int swipe = 0; swipe < 8 && !game.Find("BANGALORE"); ++swipe) {
        // In a window of 1280x720 this drags from x 896 to x 512 at y 240, which is 384 to the
        // left. Taking shares of the window keeps the swipe alike at other sizes.
        game.Do(fmt::format("drag {} {} {} {} 0.4", width * 7 / 10, height / 3, width * 4 / 10, height / 3));
        game.Run(2);
    }
    game.TapOver("BANGALORE");
    tourist.Tap("page/next");
    game.WaitForScene("SceneSquadManagement", 10);
    tourist.Look("squad");
    tourist.LookAtEverySize("squad");
    tourist.TapAndLook("eleven/row", "player");
    tourist.TapAndLook("options/customise", "customise");
    tourist.LookAtEverySize("customise");
}

/// The older road's quick match on a stadium rented for it, from the home's modes to the result and back to
/// that home: one name for the ground and for each side throughout, whichever ground is drawn.
TEST_F(Tour, OlderQuickMatch) {
    Game game(folder / "offline", server.GameOptions({"--scene", "SceneTitle", "--seed", "1"}));
    Tourist tourist = Of(game);
    game.Tap("login/guest", 60);
    StartFromTitle(game);
    game.Run(1);
    game.PressBack();
    tourist.Tap("PanelHome/modes");
    game.TapOver("ODI Series");
    game.WaitForScene("SceneTeamSel_QuickMatch", 20);
    tourist.Tap("teams/next");
    tourist.Tap("settings/next");
    game.WaitForScene("SceneStadiumSelection");
    game.Run(1);
    // The stadium is locked, so a tap on it brings the offer to unlock it. The test declines that
    // and rents the ground instead.
    game.TapOver("JAIPUR");
    tourist.Look("unlock_for_good");
    game.PressBack();
    game.Run(0.7f);
    EXPECT_FALSE(game.Find("unlock/no")) << "the back key leaves the offer to unlock for good";
    tourist.TapAndLook("rent/rentButton", "rent_jaipur");
    // Rented, the stadium leads on to the squad.
    tourist.Tap("rent/yes");
    game.WaitForScene("SceneSquadManagement", 10);
    tourist.Tap("squad/play");
    game.WaitForScene(MATCH, 60);

    MatchNames names(game);
    game.RunUntil(
        [&] {
            // Read before the condition is tested, so the names on the versus page itself are
            // gathered too.
            names.Read();
            return game.Find("intro/stadium").has_value();
        },
        "the versus page", 60);
    tourist.Look("versus", 0.5f);
    // A look at the names every so often, with the boards among them, as the match goes by.
    constexpr int STEPS_BETWEEN_READINGS = 40;
    Batter batter(game);
    int steps = 0;
    PlayUntil(
        {&batter},
        [&] {
            // Steps 40, 80, 120 and so on take a reading, which samples the whole match without
            // reading the screen at every step.
            if (++steps % STEPS_BETWEEN_READINGS == 0) names.Read();
            return batter.HasResult();
        },
        "the result");
    // Judged only now, with the names from the loading, the versus page and the match all
    // gathered.
    names.ExpectOneEach("the older road's quick match");
    EXPECT_EQ(names.Ground(), "JAIPUR") << "the stadium rented";
    // Either button may stand on the result page, so both are accepted; the way home is then taken
    // by the back key.
    game.RunUntil([&] { return game.CanTap("buttons/home") || game.CanTap("buttons/firstHome"); },
                  "the way home", 30);
    tourist.Look("result");
    game.PressBack();
    game.WaitForScene(OFFLINE_HOME, 30);
}

/// The older road's pop-ups stacked on each other: the back key closes the one on top, and only that one.
TEST_F(Tour, OlderPopUps) {
    Game game(folder / "offline", server.GameOptions({"--scene", "SceneTeamSel_MultiplayerScore"}));
    Tourist tourist = Of(game);
    game.Tap("login/guest", 60);
    game.WaitForScene("SceneTeamSel_MultiplayerScore", 90);
    tourist.Look("teams");
    // A wallet that has never held tokens is short of the fee.
    tourist.Visit("teams/next", "match_fee", [&] { tourist.Visit("fee/play", "not_enough_tokens"); });
}

/// The trainers of the clips: what they measure and save, told without the machine's folders, and left by
/// the back key.
TEST_F(Tour, FielderTrainer) {
    Game game(folder / "player", {"--scene", "FielderTrainer"});
    Tourist tourist = Of(game);
    game.Tap("login/guest", 30);
    game.WaitForScene("FielderTrainer", 90);
    tourist.Look("measuring");
    // The measuring runs by itself, so the test waits for the word on screen rather than for a set
    // time.
    game.RunUntil([&] { return game.Shows("Saved"); }, "the table saved", 60);
    tourist.Look("saved");
    tourist.TapAndLook("measure", "measuring_again");
    // Pressed after measuring was started again, so leaving for the menu has to work from there as
    // well.
    game.PressBack();
    game.WaitForScene(MENU, 30);
}

/// The older road's duel against a live opponent, before the wallet holds any token.
TEST_F(Tour, OlderMultiplayer) {
    Game game(folder / "player", {"--scene", "SceneTeamSel_MultiplayerScore"});
    Tourist tourist = Of(game);
    game.Tap("login/guest", 30);
    game.WaitForScene("SceneTeamSel_MultiplayerScore", 90);
    tourist.Look("teams");
    tourist.TapAndLook("teams/next", "fee");
}

/// The older road's squads: a player chosen for a swap or a change of dress, and his dressing room.
TEST_F(Tour, OlderSquads) {
    Game game(folder / "player", {"--scene", "SceneSquadManagement"});
    Tourist tourist = Of(game);
    game.Tap("login/guest", 30);
    game.WaitForScene("SceneSquadManagement", 90);
    tourist.Look("squads");
    tourist.TapAndLook("playerSquad/eleven/row", "player");
    tourist.TapAndLook("options/customise", "customise");
    tourist.Tap("customise/back");
    // Chosen a second time after the dressing room, to show that the squad still answers once the
    // player is back from it.
    tourist.TapAndLook("playerSquad/eleven/row", "player_again");
}

}  // namespace
}  // namespace journeys
