/*
 * Checks the short scenes around a wicket, in which the dismissed batsman walks off and the next
 * one walks in. ExitMood is tested by plain calls at its limits. The walk itself is played in a
 * full match, where the test waits for each caption to appear and compares it with the score book.
 */
#include "game/match/core/stump_controller.h"
#include "game/match/presentation/cutscenes/batsman_enter_cut_scene.h"
#include "support/match_test.h"

namespace game {
namespace {

TEST(BatsmanWalk, TheMoodOfTheWalkOffFollowsHisRuns) {
    EXPECT_EQ(ExitMood(0), BatsmanMood::Shame);
    EXPECT_EQ(ExitMood(1), BatsmanMood::Frustrated);
    EXPECT_EQ(ExitMood(50), BatsmanMood::Frustrated);
    EXPECT_EQ(ExitMood(51), BatsmanMood::Proud);
}

class BatsmanWalks : public support::MatchTest {
protected:
    BatsmanWalks() { Load({.format = GameData::ASIA_CUP, .overs = 5, .teamType = "ODI"}); }
};

TEST_F(BatsmanWalks, ADismissedBatsmanWalksOffAndTheNewOneWalksIn) {
    ASSERT_TRUE(AwaitRelease());
    // Kept now, because the book names a new striker once the wicket has been dealt with.
    const int out = Book().Striker().id;
    scene.stumpController->StumpHit(scene.stumpController->StumpAt(StumpLocation::Upper), *scene.ball);
    // After the wicket's replay.
    ASSERT_TRUE(RunUntil([] { return OnScreen("batsmanExit/batsmanName").has_value(); }, 30))
        << "no walk-off";
    EXPECT_EQ(TextOf("batsmanExit/batsmanName"), Book().GetScore().GetBatsmanScore(out).name);
    RunFor(1);
    EXPECT_TRUE(TextOf("batsmanExit/wicketBy").starts_with("[B] "));
    EXPECT_EQ(TextOf("batsmanExit/runs"), "0") << "only the duel charges runs for a wicket";
    EXPECT_EQ(Book().RunsTaken(), 0);
    ASSERT_TRUE(RunUntil(
        [this] {
            // The selector may open at any moment of the wait, so the condition itself confirms
            // it; otherwise the next batsman would not come in.
            if (CanTap("batsmanSelector/ok")) Tap("batsmanSelector/ok");
            return OnScreen("batsmanEnter/battingStyle").has_value();
        },
        30))
        << "the next batsman walks in";
    EXPECT_EQ(TextOf("batsmanEnter/battingStyle"), "Right HAND BATSMAN") << "the style as it is stored";
    EXPECT_TRUE(AwaitNextBall());
    EXPECT_NE(Book().Striker().id, out);
}

}  // namespace
}  // namespace game
