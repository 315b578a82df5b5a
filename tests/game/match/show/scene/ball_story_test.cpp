/*
 * Plays real balls in a loaded match and writes down each moment the ball story announces, in the
 * order it is heard. The listener joins after the match's own, so whatever it reads from the score
 * book has already been brought up to date. One test compares the record of a whole over with the
 * expected order; the other destroys the listener's node and expects silence.
 */
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/match/play/core/ball_story.h"
#include "support/match_test.h"

namespace game {
namespace {

/// A listener of its own, added after the match's: it hears each moment once all those before it have.
class BallStoryTest : public support::MatchTest {
protected:
    // Must follow Load, which sets up the match whose listeners are to come first.
    void Listen() {
        listener = Node::Create("Listener");
        BallStory& story = const_cast<BallStory&>(scene.story);
        // Each subscription is tied to this node, so destroying it is what ends them all.
        const Node* owner = listener.Get();
        story.delivered.Add(owner, [this](const Delivery&) {
            told.push_back("delivered");
            countedWhenDelivered.push_back(Book().BallsComplete());
        });
        story.played.Add(owner, [this](const ShotPlayed&) { told.push_back("played"); });
        story.ended.Add(owner, [this](const BallEnd& end) {
            told.push_back("ended");
            EXPECT_EQ(end.runs, Book().RunsPerBall());
            EXPECT_EQ(end.ballsComplete, Book().BallsComplete());
        });
        story.overEnded.Add(owner, [this] { told.push_back("overEnded"); });
    }

    Ref<Node> listener;
    std::vector<std::string> told;
    std::vector<int> countedWhenDelivered;
};

TEST_F(BallStoryTest, EveryBallOfAnOverIsToldInItsOrderAndTheBookHasCountedItFirst) {
    Load({.overs = 2});
    Listen();
    for (int ball = 0; ball < BALLS_PER_OVER && !HasFailure(); ++ball) ASSERT_TRUE(IsPlayed(Hit(PERFECT)));
    ASSERT_TRUE(AwaitRelease());

    // A ball may be settled more than once, a later outcome replacing the earlier; each is settled before
    // the next is bowled.
    std::vector<std::string> expected;
    for (int ball = 0; ball < BALLS_PER_OVER; ++ball)
        expected.insert(expected.end(), {"delivered", "played"});
    expected.insert(expected.end(), {"overEnded", "delivered"});
    std::vector<std::string> withoutEnds;
    for (size_t i = 0; i < told.size(); ++i) {
        // An over's end may stand between a ball's end and the next delivery. The comparison then
        // counts as 1 and the look goes one place further back: in "ended", "overEnded",
        // "delivered" it lands on "ended".
        if (told[i] == "delivered" && i > 0) EXPECT_EQ(told[i - 1 - (told[i - 1] == "overEnded")], "ended");
        if (told[i] != "ended") withoutEnds.push_back(told[i]);
    }
    EXPECT_EQ(withoutEnds, expected);
    // Seven counts for six balls: the wait for release has let the first ball of the next over be
    // delivered too.
    EXPECT_EQ(countedWhenDelivered, (std::vector{1, 2, 3, 4, 5, 6, 7}))
        << "the score book hears of a delivery before anyone added after it";
}

TEST_F(BallStoryTest, AListenerThatHasGoneHearsNothingMore) {
    Load({.overs = 2});
    Listen();
    ASSERT_TRUE(IsPlayed(Hit(PERFECT)));
    const size_t heard = told.size();
    ASSERT_GT(heard, 0u);
    listener->Destroy();
    RunFor(0.1f);
    ASSERT_TRUE(IsPlayed(Hit(PERFECT)));
    // The record lives in the fixture and outlasts the node, so a call that still came through
    // would lengthen it.
    EXPECT_EQ(told.size(), heard);
}

}  // namespace
}  // namespace game
