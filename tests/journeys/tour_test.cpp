// Every screen and pop-up that a player can reach, and one over of a match, in pictures.
#include <gtest/gtest.h>

#include "journeys/roads.h"
#include "journeys/tourist.h"

namespace journeys {
namespace {

using namespace base;

/// Locked, locked, ready and empty.
const Json KIT_BAG_SLOTS = {{{"kitId", "P01"}, {"slotStatus", 1}},
                            {{"kitId", "MK01"}, {"slotStatus", 1}},
                            {{"kitId", "PK01"}, {"slotStatus", 3}},
                            {{"kitId", ""}, {"slotStatus", 0}}};

/// A few days into the game, with something to see on every page.
const Career CAREER{.matches = 6,
                    .coins = 5000,
                    .trophies = 150,
                    .more = {{"onlineData/nickName", "Asha"},
                             {"publicData/totalWins", 4},
                             {"publicData/bestScore", 31},
                             {"privateData/firstInstallVersion", "1.3.8"},
                             {"privateData/kitBagData/kitBagSlotData", KIT_BAG_SLOTS}}};

class Tour : public testing::Test {
protected:
    Tourist Of(Game& game) { return {game, testing::UnitTest::GetInstance()->current_test_info()->name()}; }

    /// Looks at each thing that greets the player on the way in, and backs out of it.
    static void PassGreetings(Game& game, Tourist& tourist) {
        game.WaitForScene(MENU);
        game.RunUntil(
            [&] {
                game.Run(3);
                if (game.CanTap("home/play")) return true;
                tourist.Look("greeting", 0);
                game.PressBack();
                return false;
            },
            "the home page", 90);
    }

    const TempFolder folder;
    const Server server{folder / "server"};
};

class MenuTour : public Tour {
protected:
    MenuTour() { PassGreetings(game, tourist); }

    Veteran game{folder / "player", server, CAREER};
    Tourist tourist = Of(game);
};

TEST_F(Tour, FirstRun) {
    Game game(folder / "player");
    Tourist tourist = Of(game);
    tourist.Look("splash", 1.5f);
    game.RunUntil([&] { return game.CanTap("login/guest"); }, "the login page");
    tourist.Look("login");
    tourist.TapAndLook("login/facebook", "account_picker");
    game.PressBack();
    tourist.Look("login_failed");
    game.Tap("loginFailed/ok");
    game.Tap("login/guest");
    tourist.Look("loading", 0.2f);
    game.WaitForScene(MENU);
    tourist.Look("first_bag", 2);
    TapThroughKitBag(game, "firstSquad/continue");
    tourist.Look("first_squad", 2);
    game.Tap("firstSquad/continue");
    game.WaitForScene(MATCHMAKING);
    tourist.Look("searching");
    game.WaitForScene("SceneLoadingMatch");
    tourist.Look("loading_match", 0.5f);

    game.WaitForText("Follow the Steps");
    tourist.Look("lesson");
    game.Tap("lesson/ok");
    tourist.Look("lesson_bowler");
    game.Tap("bowlerSelector/bowler0");
    for (const char* button : {"rightButton", "leftButton", "leftButton"}) {
        game.WaitForText("Button if the ball");
        tourist.Look("lesson_ball", 0.5f);
        game.Tap(button);
        game.RunUntil([&] { return game.CanTap("lesson/ok"); }, "the coach");
        tourist.Look("lesson_coach", 0.5f);
        game.Tap("lesson/ok");
        game.Run(1);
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
    if (game.CanTap("startTimer/start")) game.Tap("startTimer/start");
    game.RunUntil([&] { return game.Find("kitBagTutorial/ready").has_value(); }, "the bag to unlock");
    game.Tap("kitBagTutorial/bag");
    TapThroughKitBag(game, "leagueScreen/welcome/ok");
    PassGreetings(game, tourist);
    tourist.Look("home");
}

TEST_F(Tour, Greetings) {
    const std::string userId = MakeGuestWithOnlineSave(folder / "player", server, CAREER);
    const auto launch = [&] { return Game(folder / "player", {"--server", server.Url()}); };
    server.Admin({"send-gift", userId, "50"});
    Game game = launch();
    Tourist tourist = Of(game);
    game.WaitForText("WELCOME BACK!");
    tourist.Look("saved_game");
    game.Tap("body/online");
    PassGreetings(game, tourist);
    game.Quit();

    server.Admin({"ban", userId});
    Game banned = launch();
    banned.WaitForText("ACCOUNT BANNED");
    Tourist(banned, "Banned").Look("notice");
    banned.Quit();

    server.Admin({"min-version", "9.0.0", "yes"});
    Game outdated = launch();
    outdated.WaitForText("UPDATE AVAILABLE");
    Tourist(outdated, "Outdated").Look("notice");
}

TEST_F(MenuTour, Home) {
    tourist.Look("home");
    tourist.Visit("home/profile", "profile", [&] {
        tourist.Visit("profilePanel/flag", "flags");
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
    tourist.Visit("home/moreGames", "more_games");
    tourist.Visit("home/gameServices", "records",
                  [&] { tourist.Visit("records/achievements", "achievements"); });
    tourist.TapAndLook("home/social", "follow");
    tourist.Visit("home/league", "league", [&] { tourist.Visit("leagueScreen/help", "league_rules"); });
    for (const char* banner : {"home/kitBagOffer", "home/comboOffer", "home/vipPass"}) {
        game.RunUntil([&] { return game.CanTap(banner); }, banner);
        tourist.Look("banner");
    }
    tourist.TapAndLook("home/vipPass", "vip_pass");
    game.PressBack();
    game.Run(1);
    game.PressBack();
    tourist.Look("quit");
    tourist.Tap("quit/stay");
    tourist.TapAndLook("home/watchVideo", "free_coins");
    tourist.Tap("freeCoins/watch");
    tourist.Look("video", 3);
}

TEST_F(MenuTour, Squad) {
    tourist.Visit("home/squad", "squad", [&] {
        tourist.Visit("startingEleven/row1", "player");
        tourist.Visit("aboutGrades", "grades");
        tourist.Visit("startingEleven/share", "share_eleven");
        tourist.Tap("startingEleven/reorder");
        tourist.TapAndLook("startingEleven/row3", "reorder");
        tourist.Tap("startingEleven/reorder");
        tourist.TapAndLook("roles/keepers", "keepers");
        tourist.Visit("owned/tile[2]", "swap", [&] { tourist.Visit("choosing/row7", "swap_confirmation"); });
        for (const char* kind : {"bats", "helmets", "jerseys"})
            tourist.TapAndLook(fmt::format("kinds/{}", kind), kind);
        tourist.Tap("toEleven");
    });
    tourist.Tap("topPanel/settings");
    tourist.Tap("settingsPanel/tours");
    tourist.TapAndLook("tourChoice/cards", "guided_tour");
    tourist.TapAndLook("tour/spotlight", "guided_tour");
}

TEST_F(MenuTour, KitBags) {
    tourist.Visit("slot0/locked", "locked_bag");
    tourist.Tap("slot0/locked");
    tourist.TapAndLook("kitBagPopUp/startTimer", "unlocking");
    tourist.Visit("slot0/running", "running_bag");
    tourist.Visit("slot1/locked", "waiting_bag");
    tourist.TapAndLook("slot2/ready", "opening");
    while (game.CanTap("kitBagOpening/screen")) {
        tourist.Tap(game.CanTap("decline") ? "decline" : "kitBagOpening/screen");
        tourist.Look("drop", 2.5f);
    }
}

TEST_F(MenuTour, Store) {
    tourist.Visit("home/store", "cards", [&] {
        tourist.Visit("deal/open", "card");
        tourist.TapAndLook("kitBagsTab", "kit_bags");
        tourist.Visit("kit/cash", "not_enough_cash");
        tourist.TapAndLook("cashTab", "cash");
        tourist.Visit("cashPack/buy", "purchase");
        for (const char* shelf : {"coins", "tickets", "offers"})
            tourist.TapAndLook(fmt::format("{}Tab", shelf), shelf);
    });
}

TEST_F(MenuTour, Modes) {
    tourist.TapAndLook("home/play", "advice");
    if (game.CanTap("message/close")) game.PressBack();
    tourist.Look("modes");
    tourist.TapAndLook("modes/franchise", "premier_league");
    tourist.Visit("leagueMode/done", "league_entry");
    game.PressBack();
    game.Run(1);
    if (!game.CanTap("modes/online")) tourist.Tap("home/play");
    tourist.Visit("modes/online", "rival", [&] {
        tourist.Visit("choice/private", "private_room", [&] { tourist.Visit("createOrJoin/join", "join"); });
    });
    tourist.Tap("modes/online");
    tourist.Tap("choice/public");
    tourist.Look("rooms", 3);
    tourist.Visit("offerButtons/combos", "combos");
    tourist.Visit("offerButtons/starter", "starter_pack");
    tourist.TapAndLook("roomCarousel/next", "locked_room");
}

TEST_F(MenuTour, OneOver) {
    using enum Batter::Style;
    constexpr Batter::Style PLAN[] = {Perfect, Early, WrongWay, Late, WrongWay, WrongWay};
    constexpr int STEPS_PER_PICTURE = 5;

    OpenRooms(game, "public");
    tourist.Tap("room/play");
    tourist.Look("advice");
    if (game.CanTap("message/close")) game.Tap("message/close");
    game.WaitForScene(MATCHMAKING);
    tourist.Look("opponent", 8);
    game.WaitForScene(MATCH);
    tourist.Look("introduction", 6);
    game.RunUntil([&] { return game.CanTap("bowlerSelector/ok"); }, "the bowlers");
    tourist.Look("bowlers");
    tourist.TapAndLook("bowlerSelector/ok", "match_up");
    game.Run(4);

    Batter batter(game);
    batter.confirmsBowler = false;
    for (int picture = 0; !game.Find("bowlerSelector/ok"); ++picture) {
        game.Screenshot(fmt::format("tour/over/{:03}", picture));
        batter.style = PLAN[batter.Swings() % std::size(PLAN)];
        for (int step = 0; step < STEPS_PER_PICTURE; ++step) batter.Step();
    }
    batter.style = Perfect;
    batter.confirmsBowler = true;
    PlayToResult({&batter});
    tourist.Look("result", 5);
}

}  // namespace
}  // namespace journeys
