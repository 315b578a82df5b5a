/*
 * Checks in the running game that the server's time, once fetched, ticks on in real seconds.
 */
#include "game/records/data/time_manager.h"

#include "support/menu_test.h"

namespace game {
namespace {

using NetworkClock = support::MenuTest;

TEST_F(NetworkClock, StartsASecondAheadAndIgnoresTheTimeScale) {
    ReachHome();
    const Ref<TimeManager> clock = Node::Create("Clock")->Add<TimeManager>();
    clock->GetNetTime();
    ASSERT_TRUE(RunUntil([&] { return !clock->_currentTimeFromServer.empty(); }));
    const DateTime first = DateTime::Parse(clock->_currentTimeFromServer).value();
    EXPECT_NEAR((first - WallClock().LocalNow()).TotalSeconds(), 0.5, 0.6);

    Time::SetScale(0);
    // The extra half second keeps the end clear of both the third and the fourth tick.
    RunFor(3.5f);
    EXPECT_EQ(clock->_currentTimeFromServer, first.AddSeconds(3).ToString());
}

}  // namespace
}  // namespace game
