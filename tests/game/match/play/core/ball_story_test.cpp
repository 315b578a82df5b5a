#include "game/match/play/core/ball_story.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/match/play/core/ball.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Each half of the match adds its own hearers, in whatever order it builds them: the moment keeps the order
/// it states.
class BallStoryOrder : public support::EngineTest {
protected:
    Ref<Node> owner = Node::Create("Hearers");
    Ref<Ball> ball = Ball::Create(Node::Create("Ground"));
    std::vector<std::string> heard;
};

TEST_F(BallStoryOrder, HearersHearInTheMomentsOrderWhoeverAddedThemFirst) {
    BallStory story;
    using enum Hearer;
    const auto hear = [&](std::string who) { return [&, who](Ball&, bool) { heard.push_back(who); }; };
    // Play's hearers first, then the show's, as the match is built, and one that names no place.
    story.boundaryReached.Add(owner.Get(), hear("anyone"));
    story.boundaryReached.Add(Confidence, owner.Get(), hear("confidence"));
    story.boundaryReached.Add(Batting, owner.Get(), hear("batting"));
    story.boundaryReached.Add(Fielders, owner.Get(), hear("fielders"));
    story.boundaryReached.Add(Sounds, owner.Get(), hear("crowd"));
    story.boundaryReached.Add(Cameras, owner.Get(), hear("cameras"));
    story.boundaryReached.Add(Cameras, owner.Get(), hear("cameras again"));

    story.boundaryReached(*ball, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"cameras", "cameras again", "fielders", "batting", "crowd",
                                               "confidence", "anyone"}));

    owner->Destroy();
    RunFrame();
    heard.clear();
    story.boundaryReached(*ball, false);
    EXPECT_TRUE(heard.empty()) << "a hearer that has gone hears nothing more";
}

TEST_F(BallStoryOrder, AHearerWithNoPlaceInAMomentIsAMistakeInTheBuilding) {
    BallStory story;
    EXPECT_THROW(story.overEnded.Add(Hearer::Tutorial, owner.Get(), [] {}), std::logic_error);
    EXPECT_THROW(story.fielded.Add(Hearer::Book, owner.Get(), [](Fielder&, Ball&) {}), std::logic_error);
}

}  // namespace
}  // namespace game
