// The nets, walked as a player does: bat against the computer's bowler, then bowl at the computer batsman,
// and go home from the pause menu.
#include <gmock/gmock.h>

#include "base/strings.h"

#include "journeys/roads.h"

namespace journeys {
namespace {

constexpr std::string_view NETS = "NetPracticeScene";

TEST(Nets, APlayerBatsThenBowlsAndGoesHome) {
    const base::TempFolder profile;
    Game game(profile.GetPath(), {"--scene", std::string(NETS)});
    game.Tap("login/guest", 30);
    game.WaitForScene(NETS);
    game.RunUntil([&] { return game.CanTap("selector/ok"); }, "the picker");
    game.Run(0.5f);
    game.Screenshot("nets_picker");
    game.Tap("selector/ok");

    // A swipe up the screen as the ball comes: the shot's name goes up at once.
    game.RunUntil([&] { return game.Do("ball").at("position")[2].get<double>() > 20; }, "a delivery");
    game.Do("drag 640 520 630 300 0.1");
    game.Run(0.2f);
    const std::string shot = game.TextOf("showResult/msg");
    EXPECT_FALSE(shot.empty());
    EXPECT_EQ(shot, base::ToUpper(shot));
    game.Run(0.4f);
    game.Screenshot("nets_batting");

    // Paused, the player changes role; the new ball waits for him to resume.
    game.Run(3);
    game.Tap("netsHud/pause");
    game.Tap("pauseMenu/selector");
    game.Run(0.5f);
    game.Tap("bowlingToggle");
    game.Tap("bowlingStyleFastToggle");
    game.Tap("selector/ok");
    game.RunUntil([&] { return game.CanTap("pauseMenu/resume"); }, "the pause menu again");
    game.Tap("pauseMenu/resume");
    game.RunUntil([&] { return game.CanTap("variations/option0"); }, "the variations");
    game.Screenshot("nets_variations");
    game.Tap("variations/option0");

    // Hold the marker past half a second to fix it, then hold the meter and let go.
    game.Do("drag 640 420 650 400 0.6");
    game.Run(0.3f);
    game.Do("drag 640 420 640 420 0.9");
    game.Run(0.3f);
    game.Screenshot("nets_bowling");
    game.RunUntil([&] { return game.CanTap("variations/option0"); }, "the next delivery", 20);

    game.Tap("netsHud/pause");
    game.Tap("pauseMenu/home");
    game.WaitForScene(MENU, 60);
}

}  // namespace
}  // namespace journeys
