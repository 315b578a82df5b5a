// A fielder's stunts at the end of an authored path: chosen by kind, timed so that the hand meets the ball.
#include "engine/animation/animator.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "support/match_test.h"

namespace game {
namespace {

// The usual order is to hold up play, build a path beside the fielder, send the ball along it and
// then ask him for the stunt. The catch frame of his clip then decides whether and when he has the
// ball.
class Stunts : public support::MatchTest {
protected:
    /// Everyone is in place, and the bowler never sets off.
    void HoldUpPlay() {
        Load({});
        ASSERT_TRUE(AwaitNextBall());
        scene.bowlingController->StopAllRoutines();
        RunFor(1);
    }
    // It is the same man at every call, as long as the list of nine keeps its order.
    Fielder& Catcher() const { return *scene.fielderController->NineFielders().front(); }

    /// A ball hit from the striker in the air to a point beside the fielder, there in `seconds`.
    BallPath HitTowards(Fielder& fielder, BallPath::PickupAnimType picking, StuntType stunt, float seconds) {
        // The end lies in the fielder's own space, 18 to his side, 6 up and 1.5 ahead. It is
        // turned into a fixed world point here, so he must not be moved between this call and the
        // stunt.
        BallPath path({{.position = fielder.node->TransformPoint({18, 6, 1.5f}),
                        .reachTime = seconds,
                        .isInAir = true}});
        path.pickingType = picking;
        path.stunType = stunt;
        return path;
    }
};

TEST_F(Stunts, AFixedDiveMeetsTheBallAtItsContactTime) {
    HoldUpPlay();
    Fielder& fielder = Catcher();
    const Fielder::Stunt* dive = fielder.GetStuntForStuntType(StuntType::RightDive_InfieldSave);
    ASSERT_NE(dive, nullptr);
    EXPECT_EQ(dive->animation, "dive_right");
    EXPECT_NEAR(dive->ballContactTime, 0.4f, 0.001f) << "from the stunt table";

    BallPath path =
        HitTowards(fielder, BallPath::PickupAnimType::FixedStunt, StuntType::RightDive_InfieldSave, 1.5f);
    Ball& ball = *scene.ball;
    ball.FollowBallPath(path, PlayerType::Batsman, world::STRIKER + Vec3(0, 10, 0), true);
    // The arrival time is read once the ball is following the path. It is a moment on the game
    // clock, which is why it can be held against Time::Now() below.
    const float due = path.GetLastWaypointTarget().ballArrivalTime;
    fielder.DoStuntCatch(ball, path, nullptr);
    ASSERT_TRUE(RunUntil([&] { return fielder.IsCatchWithReaction(); }, 3));
    // The tolerance is about 0.021 seconds.
    EXPECT_NEAR(Time::Now(), due, 1.5f / 70) << "the hand is there as the ball is";
    EXPECT_TRUE(ball.IsHolded());
    // The end of the path and the contact point of the dive must be less than 1 apart, so the ball
    // is met by the hand and not merely taken at the right time.
    EXPECT_LT(SqrDistance(path.GetLastWaypointPosition(), dive->ballContactPoint->Position()), 1);
}

TEST_F(Stunts, OnlyTheTwoStuntPathsStartOneAndOtherClipsFramesAreNotAStunts) {
    HoldUpPlay();
    Fielder& fielder = Catcher();
    // The path does name a stunt, but its way of picking up is Knee. Both calls below must go by
    // the latter and do nothing.
    BallPath knee =
        HitTowards(fielder, BallPath::PickupAnimType::Knee, StuntType::RightDive_InfieldSave, 0.5f);
    Ball& ball = *scene.ball;
    ball.FollowBallPath(knee, PlayerType::Batsman, world::STRIKER + Vec3(0, 10, 0), true);
    fielder.DoStuntCatch(ball, knee, nullptr);
    fielder.DoStuntDiveWithThrow(ball, knee, nullptr);
    RunFor(1);
    EXPECT_TRUE(fielder.StuntClip().empty());
    // A take that is no stunt of his carries the same catch frame.
    fielder.FielderAnimationFrameReachCallback("catch_body");
    // With no stunt under way, the frame name alone must not count as a catch.
    EXPECT_FALSE(fielder.IsCatchWithReaction());
}

TEST_F(Stunts, AfterACatchFrameTheBowlerReportsItAndAFielderThrowsABouncedBallIn) {
    HoldUpPlay();
    const Ref<Node> ear = Node::Create("Listener");
    std::vector<const Fielder*> reported;
    // One listener serves both rounds, so the list is cleared at the start of each.
    scene.fielderController->ballGathered.Add(ear.Get(),
                                              [&](Fielder& fielder) { reported.push_back(&fielder); });
    Ball& ball = *scene.ball;
    for (Fielder* catcher : {scene.fielderController->GetBowler().Get(), &Catcher()}) {
        // The match goes on from the last take; this one waits for the ball after.
        ASSERT_TRUE(AwaitNextBall());
        scene.bowlingController->StopAllRoutines();
        RunFor(0.5f);
        reported.clear();
        BallPath path = HitTowards(*catcher, BallPath::PickupAnimType::FixedStunt,
                                   StuntType::RightDive_InfieldSave, 0.8f);
        // The last catcher may still have the ball on his hand, and it has to be back under the
        // scene before it can fly.
        ball.node->SetParent(scene.gameScene);
        ball.FollowBallPath(path, PlayerType::Batsman, world::STRIKER + Vec3(0, 10, 0), true);
        catcher->DoStuntCatch(ball, path, nullptr);
        ASSERT_TRUE(RunUntil([&] { return catcher->IsCatchWithReaction(); }, 3));
        // The bounce is added after the catch frame, since the path itself runs through the air.
        // What follows the catch must therefore go by the count at that later time.
        ball.SetGroundPitchCount(1);
        const float caught = Time::Now();
        // Either outcome ends the wait, a report or a throw, and the branches below check that it
        // was the right one for this man.
        ASSERT_TRUE(RunUntil([&] { return !reported.empty() || !ball.IsHolded(); }, 4));
        if (catcher->IsBowler()) {
            EXPECT_EQ(reported, std::vector<const Fielder*>{catcher})
                << "the bowler's take counts, bounce or not";
        } else {
            EXPECT_TRUE(reported.empty()) << "a bounced ball is thrown in";
        }
        EXPECT_GT(Time::Now() - caught, 0.5f) << "a second before his clip ends";
    }
}

TEST_F(Stunts, TwoStuntsOfOneKindAreChosenAboutEquallyOften) {
    HoldUpPlay();
    Fielder& fielder = Catcher();
    int first = 0;
    // The contact point is borrowed from the existing stunt, so the added one differs from it in
    // clip and timing.
    const Fielder::Stunt* left = fielder.GetStuntForStuntType(StuntType::LeftRunPick_Infield_Throw);
    fielder.fielderStunts.push_back(
        {StuntType::LeftRunPick_Infield_Throw, "run_pick_throw_side", 0.3f, left->ballContactPoint});
    // The address is taken after the push, because a growing vector may move its elements and
    // leave earlier pointers invalid. Entry 8 is the table's own stunt of this kind.
    const Fielder::Stunt* original = &fielder.fielderStunts[8];
    for (int i = 0; i < 1000; ++i)
        first += fielder.GetStuntForStuntType(StuntType::LeftRunPick_Infield_Throw) == original;
    // A fair choice between two gives 500 in 1000 with a standard deviation of about 16. A margin
    // of 60 is almost four of those, so chance alone hardly ever fails the test.
    EXPECT_NEAR(first, 500, 60);
    EXPECT_EQ(fielder.GetStuntForStuntType(StuntType::NA), nullptr);
}

}  // namespace
}  // namespace game
