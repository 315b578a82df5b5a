// The field-setting panel of a player who bowls, reached as he would: the second innings of a two-innings
// match from the developer's door.
#include <gtest/gtest.h>

#include "base/strings.h"
#include "journeys/roads.h"

namespace journeys {
namespace {

using namespace base;

TEST(FieldPanel, TheBowlerOpensItStepsThroughTheSettingsPlacesByHandAndCloses) {
    const TempFolder folder;
    const Path profile = folder / "player";
    const Server server = Server::Inside(profile);
    TwoInningsGuest game(profile, server);
    game.Tap("content/play");

    // He bowls when he wins the toss; else every ball of the first innings is left, and the second begins
    // with his first delivery.
    game.RunUntil(
        [&] {
            if (game.CanTap("fieldPanel/openSelectorButton")) return true;
            for (const char* ok : {"toss/heads", "toss/bowl", "batsmanSelector/ok", "bowlerSelector/ok",
                                   "sessionScreen/next"}) {
                if (game.CanTap(ok)) {
                    game.Tap(ok);
                    break;
                }
            }
            game.Run(0.5f);
            return false;
        },
        "the player's first delivery", 600);
    EXPECT_TRUE(game.CanTap("variations/option0"));

    game.Tap("fieldPanel/openSelectorButton");
    game.Run(1.2f);
    game.Screenshot("field_panel_auto");
    EXPECT_FALSE(game.Find("variations/option0")) << "the game's controls give way to the panel";
    EXPECT_NE(game.TextOf("fieldPanel/counts").find(" IN THE RING"), std::string::npos);
    EXPECT_FALSE(game.CanTap("fieldPanel/leftButton")) << "nothing comes before the first setting";
    game.Tap("fieldPanel/rightButton");
    EXPECT_TRUE(game.CanTap("fieldPanel/leftButton"));

    game.Tap("fieldPanel/manual");
    game.Screenshot("field_panel_manual");
    EXPECT_FALSE(game.Find("fieldPanel/leftButton")) << "by hand there is no list to step through";

    game.Tap("fieldPanel/close");
    game.RunUntil([&] { return game.CanTap("variations/option0"); }, "the delivery options again", 5);
    EXPECT_TRUE(game.CanTap("fieldPanel/openSelectorButton"));
}

}  // namespace
}  // namespace journeys
