// The fielders' own chase of a hit ball, the choice of who chases, and the routines of an authored path.
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/world.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "support/match_test.h"

namespace game {
namespace {

// The tests put the ball in flight with Hit, then call the controller or a fielder directly and
// read who is active, running or holding. HoldUpPlay comes first, since a bowler still at work
// would send the ball off again.
class FielderChase : public support::MatchTest {
protected:
    FielderController& Side() const { return *scene.fielderController; }

    /// Everyone is in place, and the bowler never sets off.
    void HoldUpPlay() {
        // ASSERT_TRUE returns without a value on failure, which is why this helper and others like
        // it are void.
        ASSERT_TRUE(AwaitNextBall());
        scene.bowlingController->StopAllRoutines();
        RunFor(0.5f);
    }

    /// Struck from the bat along that angle, to come down `distance` away `seconds` later.
    void Hit(float angle, float distance, float seconds, PlayerType by = PlayerType::Batsman) {
        Ball& ball = *scene.ball;
        // The ball may still be moving or hang on a player's hand from the last play. It is
        // stopped, put back under the scene and cleared of old destinations before the new flight
        // is laid out.
        ball.Stop();
        ball.node->SetParent(scene.gameScene);
        ball.RemoveAllDestinations();
        // Clear of his pads, so that it meets no part of him.
        ball.SetPosition(world::FromStriker(angle, 12) + Vec3(0, 8, 0));
        ball.SetDestination(WithY(world::FromStriker(angle, distance), 0.5f), seconds);
        ball.Reset();
        // The bounce count starts at zero, so a take before the ball lands can still be a catch.
        // Tests that want a bounced ball raise the count after this call.
        ball.SetGroundPitchCount(0);
        ball.Throw(by);
        // One frame passes with the ball in flight before a test asks who should go for it.
        RunFrame();
    }

    // Each true flag adds 1 to the sum.
    int RunningMen() const {
        int running = 0;
        for (const Ref<Fielder>& fielder : Side().GetAllFielders()) running += fielder->IsChasingBall();
        return running;
    }
};

// Two strokes at twelve angles, from 15 to 345 degrees in steps of 30, make 24 hits. Play is held
// up anew before each, because the take before it has set the match going again.
TEST_F(FielderChase, EveryHitEndsInOneTakeWithNobodyLeftRunning) {
    Load({});
    const Ref<Node> ear = Node::Create("Listener");
    struct Stroke {
        float distance;
        float seconds;
    };
    // Along the ground into the ring, and lofted towards the deep.
    for (const Stroke stroke : {Stroke{120, 1}, Stroke{240, 2}}) {
        for (float angle = 15; angle < 360; angle += 30) {
            HoldUpPlay();
            int takes = 0;
            // The match goes on from the take, with a throw to the stumps: that is no chase.
            Side().ballGathered.Add(ear.Get(), [&](Fielder&) {
                // The flag is added before it is cleared, so the first take counts 1. A gathering
                // after that finds the flag false and adds 0, unless the chase has been switched
                // on again, and the check for one take below would show that.
                takes += Side().driveChase;
                Side().driveChase = false;
            });
            // The switch goes on before the hit, because the listener turned it off at the last
            // take.
            Side().driveChase = true;
            Hit(angle, stroke.distance, stroke.seconds);
            Side().RetrieveBall(*scene.ball);
            // Six seconds is the limit for a take; a chase that never ends fails here instead of
            // hanging the test.
            EXPECT_TRUE(RunUntil([&] { return takes > 0; }, 6))
                << "at " << angle << " to " << stroke.distance;
            EXPECT_EQ(takes, 1) << angle;
            EXPECT_EQ(RunningMen(), 0) << angle;
            // The listener holds a reference to this round's counter, which goes out of scope
            // here, so it has to be removed before the next round adds its own.
            Side().ballGathered.Remove(ear.Get());
        }
    }
}

// The ball is sent 900 away and has barely left the bat when the controller is asked. Nobody may
// be chosen even then, so the decision rests on where the ball is going and not on its crossing
// the rope.
TEST_F(FielderChase, ABallGoingOverTheRopeStopsTheChase) {
    Load({});
    HoldUpPlay();
    Side().driveChase = true;
    Hit(180, 900, 3);
    Side().RetrieveBall(*scene.ball);
    EXPECT_TRUE(Side().ActiveFielders().empty());
    RunFor(1);
    EXPECT_EQ(RunningMen(), 0);
}

TEST_F(FielderChase, AManJustInsideTenDegreesOfTheLineTakesPartAndOneJustOutsideDoesNot) {
    Load({});
    HoldUpPlay();
    const float angle = 90;
    Hit(angle, 400, 2);
    // This is the ground point from which Hit sends the ball. Angles are laid off from here, as
    // measuring from the striker himself would shift men this close to the limit.
    const Vec3 origin = world::FromStriker(angle, 12);
    Fielder& inside = *Side().NineFielders()[0];
    Fielder& outside = *Side().NineFielders()[1];
    // With the ball at 90 degrees, the first man stands at 99.99 and the second at 79.99, each 200
    // out. That is 9.99 and 10.01 degrees from the line, one on either side of it.
    inside.node->SetPosition(origin + world::ShotDirection(angle + 9.99f) * 200.f);
    outside.node->SetPosition(origin + world::ShotDirection(angle - 10.01f) * 200.f);
    // The answer of the call is not used; what matters is whether the man has joined the active
    // fielders.
    inside.CanRetrieveBall();
    outside.CanRetrieveBall();
    const auto takesPart = [&](Fielder& fielder) {
        // Exactly one entry is asked for, so a man listed twice would fail as well.
        return std::ranges::count(Side().ActiveFielders(), Ref<Fielder>(&fielder)) == 1;
    };
    EXPECT_TRUE(takesPart(inside));
    EXPECT_FALSE(takesPart(outside));
    EXPECT_EQ(outside.CurrentState(), FielderState::IdleWatchTarget);
}

TEST_F(FielderChase, MessagesLeaveAHolderAndAMidTakeAsTheyAre) {
    Load({});
    HoldUpPlay();
    Fielder& fielder = *Side().NineFielders().front();
    Ball& ball = *scene.ball;
    Hit(90, 200, 1);
    // He holds the ball from here on. Chase and Leave must both pass him by, while Stop still has
    // to end the hold.
    fielder.HoldTarget(ball, 5);
    fielder.Chase();
    EXPECT_EQ(fielder.CurrentState(), FielderState::TargetAcquired) << "Chase while the ball is held";
    fielder.Leave();
    EXPECT_EQ(fielder.CurrentState(), FielderState::TargetAcquired);
    fielder.Stop();
    EXPECT_EQ(fielder.CurrentState(), FielderState::Idle) << "a holder stops in Idle, not watching";
}

TEST_F(FielderChase, AClosePickUpCountsAsABounce) {
    Load({});
    HoldUpPlay();
    Fielder& fielder = *Side().NineFielders().front();
    Ball& ball = *scene.ball;
    // Thrown in, so that no rule about catches close to the bat holds him back.
    Hit(fielder.FieldingAngle(), 20, 0.3f, PlayerType::Fielder);
    ball.Stop();
    // The count is back at zero, so the bounce found at the end can only have come from the
    // pick-up itself.
    ball.SetGroundPitchCount(0);
    // The point is given in his own space, a little over 14 in front of him, so it fits whichever
    // way he faces.
    ball.SetPosition(fielder.node->TransformPoint({0.05f, 1.05f, 14.2f}));
    fielder.AcquireTarget(ball);
    EXPECT_EQ(fielder.CurrentState(), FielderState::TargetAcquired);
    EXPECT_GE(ball.GroundPitchCount(), 1) << "a picked-up ball is never a catch";
}

class PathRoutines : public FielderChase {
protected:
    BallPath ToFielder(Fielder& fielder, BallPath::BallpathType type, Vec3 offset) {
        // The path has a single waypoint, fixed from where he stands now. Moving him afterwards
        // would not move the end of the path.
        BallPath path(
            {{.position = fielder.node->Position() + offset, .reachTime = 1.2f, .isStraightPath = true}});
        path.ballPathType = type;
        path.ballPathDestination = BallPath::BallpathDestination::Infield;
        Ball& ball = *scene.ball;
        // The ball is freed from any hand here, so the caller can send it along the path at once.
        ball.Stop();
        ball.node->SetParent(scene.gameScene);
        return path;
    }

    /// Along the path, from a spot in the field halfway to him, clear of the batsman.
    void SendFromMidway(const Fielder& fielder, BallPath& path) {
        // The start is half the way from the striker to the fielder, raised by 1 from the ground.
        scene.ball->FollowBallPath(path, PlayerType::Batsman,
                                   Lerp(world::STRIKER, fielder.node->Position(), 0.5f) + Vec3(0, 1, 0),
                                   true);
    }
};

TEST_F(PathRoutines, OnADotPathAManAtItsEndWaitsForTheBallToComeClose) {
    Load({});
    HoldUpPlay();
    Fielder& fielder = *Side().NineFielders().front();
    Ball& ball = *scene.ball;
    BallPath path = ToFielder(fielder, BallPath::BallpathType::Dot, Vec3(0.5f, 0, 0));
    SendFromMidway(fielder, path);
    const float thrown = Time::Now();
    fielder.StartPickUp(ball, path, nullptr);
    // The ball needs 1.2 seconds for the path, so after 0.3 it is still on its way.
    RunFor(0.3f);
    EXPECT_FALSE(ball.IsHolded()) << "the ball is still far off";
    // A take hangs the ball on another node, so a parent other than the game scene means that he
    // has it.
    ASSERT_TRUE(RunUntil([&] { return ball.node->Parent() != scene.gameScene.Get(); }, 3));
    EXPECT_GT(Time::Now() - thrown, 0.8f) << "he took it only once it had come to him";
    // Heights are flattened and the distance is squared: 400 stands for 20 on the ground.
    EXPECT_LT(SqrDistance(WithY(ball.node->Position(), 0), WithY(fielder.node->Position(), 0)), 400);
}

TEST_F(PathRoutines, ACatchPathRunsAtSeventyWhateverTheDistance) {
    Load({});
    HoldUpPlay();
    Fielder& fielder = *Side().NineFielders().front();
    Ball& ball = *scene.ball;
    // Covering 60 in the 1.2 seconds of the path would take a speed of 50. Finding exactly 70
    // shows that his speed is not worked out from the distance.
    BallPath path = ToFielder(fielder, BallPath::BallpathType::Catch, Vec3(60, 0, 0));
    SendFromMidway(fielder, path);
    fielder.StartPickUp(ball, path, nullptr);
    RunFor(0.2f);
    EXPECT_EQ(fielder.Speed(), 70);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PathRoutines, AfterABounceTheBowlerReportsATakeAndAManInTheDeepThrowsIn) {
    Load({});
    HoldUpPlay();
    const Ref<Node> ear = Node::Create("Listener");
    std::vector<const Fielder*> reported;
    Side().ballGathered.Add(ear.Get(), [&](Fielder& fielder) { reported.push_back(&fielder); });
    Ball& ball = *scene.ball;
    Fielder& bowler = *Side().GetBowler();
    // He is the first of the nine placed outside the field. The search result is used unchecked,
    // so the setting must have at least one such man.
    Fielder& deep =
        **std::ranges::find_if(Side().NineFielders(), [](const auto& f) { return !f->IsInField(); });

    for (Fielder* taker : {&bowler, &deep}) {
        reported.clear();
        ball.Stop();
        // Two bounces rule out a catch, so the two takers differ only in who they are.
        ball.SetGroundPitchCount(2);
        taker->SimpleCatch(ball, 1, nullptr);
        RunFor(1.2f);
        if (taker == &bowler) {
            // The whole list is compared, so a second report, or one naming another man, fails
            // too.
            EXPECT_EQ(reported, std::vector<const Fielder*>{&bowler})
                << "the bowler's take is reported, bounce or not";
        } else {
            EXPECT_TRUE(reported.empty());
            EXPECT_TRUE(RunUntil([&] { return !ball.IsHolded(); }, 2)) << "he throws it in";
        }
    }
}

TEST_F(FielderChase, WithNoManNearTheLineTheKeeperTakesABallInTheAirComingDownByHim) {
    Load({});
    HoldUpPlay();
    // Straight up off the edge, to come down behind the stumps.
    Hit(0, 40, 1.6f);
    // The ball comes down 40 away at angle 0, and the keeper has to be made active by this call
    // alone.
    Side().RetrieveBall(*scene.ball);
    EXPECT_TRUE(Side().GetKeeper()->IsActiveFielder());
}

TEST_F(FielderChase, AfterAMissTheNearestManWithTheBallAheadChasesAndTheOthersLeave) {
    Load({});
    HoldUpPlay();
    Hit(90, 400, 2.5f);
    // The ball counts as bounced from the start, so the men are chasing it and not waiting for a
    // catch.
    scene.ball->SetGroundPitchCount(1);
    const Vec3 origin = world::FromStriker(90, 12);
    std::vector<Ref<Fielder>> three(Side().NineFielders().begin(), Side().NineFielders().begin() + 3);
    // The three stand 60, 260 and 300 out and 1, 1 and 2 degrees off the line, so all of them are
    // within the ten degrees that let a man take part.
    three[0]->node->SetPosition(origin + world::ShotDirection(91) * 60.f);
    three[1]->node->SetPosition(origin + world::ShotDirection(89) * 260.f);
    three[2]->node->SetPosition(origin + world::ShotDirection(92) * 300.f);
    for (const Ref<Fielder>& fielder : three) fielder->CanRetrieveBall();
    ASSERT_EQ(Side().ActiveFielders().size(), 3u);
    for (const Ref<Fielder>& fielder : three) fielder->Chase();
    // The distance is squared, so the wait ends once the ball is over 200 out. The first man was
    // placed 140 short of that, the second 60 beyond it and the third 100 beyond.
    ASSERT_TRUE(
        RunUntil([&] { return SqrDistance(WithY(scene.ball->Position(), 0), origin) > 200 * 200; }, 3));
    // The ball is well past the first man now, who still counts, but is no longer the nearest.
    Side().BallMissedByFielder(*three[0], *scene.ball);
    EXPECT_EQ(three[1]->CurrentState(), FielderState::MoveTowardsBallPath);
    EXPECT_TRUE(three[1]->IsActiveFielder());
    EXPECT_FALSE(three[2]->IsActiveFielder()) << "told to leave it";
}

}  // namespace
}  // namespace game
