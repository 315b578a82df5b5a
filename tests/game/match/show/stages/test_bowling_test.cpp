// The bowling test harness: one delivery at the catch point that the labelling picks.
#include "game/match/show/stages/test_bowling.h"
#include "engine/scene/scenes.h"
#include "game/match/play/core/ball.h"
#include "support/menu_test.h"

namespace game {
namespace {

class BowlingHarness : public support::MenuTest {
protected:
    Ref<TestBowling> Open() {
        ReachHome();
        engine::Scenes::Load("TestBowling");
        // EXPECT is used because Open returns a value and a fatal ASSERT needs a void function; a
        // timeout is therefore recorded and the test carries on.
        EXPECT_TRUE(RunUntil([] { return CanTap("test"); }));
        RunFor(0.5f);
        return engine::FindAllOfType<TestBowling>().front();
    }
};

TEST_F(BowlingHarness, TheTesterKeeperTakesTheBallAtTheLabelledPoint) {
    const Ref<TestBowling> harness = Open();
    Tap("test");
    // The tap on "test" is what fills directions, so this guards the Straight lookup below.
    ASSERT_FALSE(harness->directions.empty());
    const Ref<Node> point = harness->directions.at(TestBowling::Directions::Straight);
    Ball& ball = harness->GetBall();
    // Waits until the ball is held, up to a limit of 5, so the distance is measured at the catch
    // and not in flight. A ball held 3 units from the point passes, one at 4 fails.
    ASSERT_TRUE(RunUntil([&] { return ball.IsHolded(); }, 5));
    EXPECT_LT(glm::distance(ball.Position(), point->Position()), 4)
        << "the glove meets the ball at its point";
}

TEST_F(BowlingHarness, ALengthWithoutPointsBowlsNothing) {
    const Ref<TestBowling> harness = Open();
    // Empties every holder, whichever length it serves, so the tap has no point to pick from.
    for (const Ref<Node>& holder : harness->pointsHolder) {
        for (const Ref<Node>& point : holder->Children()) point->Destroy();
    }
    // Lets the scene run briefly between the removal and the tap.
    RunFor(0.1f);
    Tap("test");
    EXPECT_TRUE(harness->directions.empty());
    EXPECT_TRUE(harness->GetBall().IsStopped());
}

}  // namespace
}  // namespace game
