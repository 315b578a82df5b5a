#include <gtest/gtest.h>

#include "journeys/game.h"

namespace journeys {
namespace {

TEST(Load, ASmallCrowdDuelsAndSavesAndNothingIsLost) {
    const base::TempFolder data;
    const Server server(data.GetPath());
    const Json load =
        server.PutUnderLoad({"--duels", "12", "--saves", "10", "--seconds", "2", "--ball", "0.5"});
    for (const char* kind : {"relayed", "saves", "pings"}) {
        EXPECT_GT(load[kind]["perSecond"], 0) << kind;
        EXPECT_EQ(load[kind]["lost"], 0) << kind;
    }
}

}  // namespace
}  // namespace journeys
