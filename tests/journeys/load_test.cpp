#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "journeys/game.h"
#include "journeys/monkey.h"

namespace journeys {
namespace {

// tools/break-it crowd runs it with a crowd past what the server carries, where it refuses saves as busy.
TEST(Load, ACrowdDuelsAndSavesAndNothingAcceptedIsLost) {
    const base::TempFolder data;
    const Server server(data.GetPath());
    // A trial plays at the game's own pace; the short form bowls quickly, so that two seconds see balls.
    const bool isTrial = std::getenv("CROWD_SAVES") != nullptr;
    const Json load =
        server.PutUnderLoad({"--duels", std::to_string(TrialSize("CROWD_DUELS", 12)), "--saves",
                             std::to_string(TrialSize("CROWD_SAVES", 10)), "--seconds",
                             std::to_string(TrialSize("CROWD_SECONDS", 2)), "--ball", isTrial ? "8" : "0.5"});
    for (const char* kind : {"relayed", "saves", "pings"}) {
        EXPECT_GT(load[kind]["perSecond"], 0) << kind;
        EXPECT_EQ(load[kind]["lost"], 0) << kind;
    }
    // Each player's last acknowledged save is what the server holds.
    EXPECT_EQ(load["savesNotKept"], 0);
    std::cout << base::JsonText(load) << "\n";
}

}  // namespace
}  // namespace journeys
