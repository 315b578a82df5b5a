// A kit bag from winning it to opening it, on the server's clock, and what full slots do to Play.
#include <gmock/gmock.h>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

/// Mumbai is open, and its bag (three hours, or 60 cash) is already waiting in the first slot.
constexpr Career IN_MUMBAI{.matches = 5, .coins = 5000, .trophies = 40, .more = R"({
    "onlineData/userUnlockedRoomIndexList": [0, 1],
    "privateData/unlockedRoomTrophyCount": [40, 0],
    "privateData/kitBagData/kitBagSlotData": [
        {"kitId": "P02", "slotStatus": 1}, {"kitId": "", "slotStatus": 0},
        {"kitId": "", "slotStatus": 0}, {"kitId": "", "slotStatus": 0}]})"};

constexpr Career FOUR_BAGS{.matches = 5, .coins = 5000, .more = R"({
    "privateData/kitBagData/kitBagSlotData": [
        {"kitId": "P01", "slotStatus": 1}, {"kitId": "P01", "slotStatus": 1},
        {"kitId": "P02", "slotStatus": 1}, {"kitId": "P02", "slotStatus": 1}]})"};

constexpr float HOURS = 3600;
/// The same seed plays the same match, and in this one the batter outscores the computer.
constexpr int WINNING_SEED = 3;

/// Lets a pop-up finish scaling in first.
void TapSettled(Game& game, std::string_view widget) {
    game.RunUntil([&] { return game.CanTap(widget); }, widget);
    game.Run(0.5f);
    game.Tap(widget);
}

void WinInMumbai(Game& game) {
    OpenRooms(game, "public");
    game.Tap("roomCarousel/next");
    game.Run(1);
    PlayInShownRoom(game);
    Batter batter(game);
    PlayToResult({&batter});
    game.Run(5);
    ASSERT_TRUE(game.Find("result/player/winner/label")) << "the batter lost";
    game.Tap("buttons/home");
    ReachHomePage(game);
}

TEST(KitBags, AWonBagRunsOnTheServersClockAndOpensOnceItIsDone) {
    const TempFolder folder;
    const Path profile = folder / "player";
    const Server server = Server::Inside(profile);
    {
        Veteran game(profile, server, IN_MUMBAI, WINNING_SEED);
        WinInMumbai(game);
        EXPECT_EQ(game.TextOf("slot1/locked/time"), "3h");

        game.Tap("home/play");
        game.WaitForText("Start Kitbag Timer");
        TapSettled(game, "message/ok");
        TapSettled(game, "kitBagPopUp/startTimer");
        game.Run(0.2f);
        // The bag's end is stored to the whole second, so a fifth of a second on may read one further.
        EXPECT_THAT(game.TextOf("kitBagPopUp/timer/time"), testing::AnyOf("2h:59m:59s", "2h:59m:58s"));
        // Both bags wait alike, so the later slot is the one that Play turns to.
        EXPECT_TRUE(game.Find("slot1/running"));

        TapSettled(game, "kitBagPopUp/skipTimer");
        game.RunUntil(
            [&] {
                if (game.Shows("REWARD EARNED")) game.Tap("ad/leave");
                const auto time = game.Find("slot1/running/time");
                return time && time->text.starts_with("1h:");
            },
            "an hour off the timer", 90);
        game.Quit();
    }

    // The bag keeps time while the game is closed.
    {
        Game game(profile, server.GameOptions());
        game.Do(fmt::format("skip {}", 2 * HOURS));
        game.Quit();
    }
    Game game(profile, server.GameOptions());
    ReachHomePage(game);
    game.Tap("slot1/ready");
    game.Run(1);
    EXPECT_TRUE(game.CanTap("kitBagOpening/screen"));
}

TEST(KitBags, FullSlotsMustBeSeenToBeforePlay) {
    const TempFolder folder;
    const Path profile = folder / "player";
    Veteran game(profile, Server::Inside(profile), FOUR_BAGS);
    game.Tap("home/play");
    game.WaitForText("Kitbag slots are full");
    EXPECT_FALSE(game.Find("message/close")) << "the message can only be answered";
}

}  // namespace
}  // namespace journeys
