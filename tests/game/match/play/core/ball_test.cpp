/*
 * Launches a real ball in a test scene and lets engine frames carry it. A throw is prepared by
 * stopping the ball, placing it, giving it destinations and calling Reset, and only then launched;
 * a path is handed over whole through FollowBallPath. The same ball is often launched again within
 * a test, so state left from one flight would show in the next. The later tests place a route
 * line, stumps and a crease beside it and check what they notice.
 */
#include "game/match/play/core/ball.h"

#include "engine/render/renderers.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/stump.h"
#include "support/engine_test.h"

namespace game {
namespace {

class BallInFlight : public support::EngineTest {
protected:
    /// The nearest the ball comes to the point.
    float Approach(Vec3 point, float seconds) {
        // The countdown uses the same frameTime as the frames. The distance is read only at the
        // end of a frame, so the ball can pass closer than the result says, and callers allow a
        // margin.
        frameTime = Time::FIXED_STEP;
        float nearest = INFINITY;
        for (; seconds > 0; seconds -= frameTime) {
            RunFrame();
            nearest = std::min(nearest, glm::distance(ball->Position(), point));
        }
        return nearest;
    }

    Ref<Node> ground = Node::Create("ground");
    Ref<Ball> ball = Ball::Create(ground);
};

TEST_F(BallInFlight, AThrowVisitsEachDestinationAndThenFliesOn) {
    const Vec3 first{60, 3, 0};
    const Vec3 second{60, 10, 50};
    for (auto throwIt : {&Ball::Throw, &Ball::FakeThrow}) {
        ball->Stop();
        ball->SetPosition({0, 10, 0});
        // The ball is shared by both kinds of throw, and the last check needs bounces from this
        // throw, not from the one before.
        ball->SetGroundPitchCount(0);
        ball->SetDestination(first, 0.6f);
        ball->AddDestination(second, 0.5f);
        ball->Reset();
        (*ball.*throwIt)(PlayerType::Fielder);
        // The legs last 0.6 s and 0.5 s, ending at 1.1 s. Watching for 0.7 s and then 0.5 s covers
        // both arrivals.
        EXPECT_LT(Approach(first, 0.7f), 2.5f);
        EXPECT_LT(Approach(second, 0.5f), 2.5f);
        RunFor(1);
        // The last destination is at z 50, so passing 70 shows that the ball did not stop there.
        EXPECT_GT(ball->Position().z, 70);
        EXPECT_GT(ball->GroundPitchCount(), 0);
    }
}

TEST_F(BallInFlight, AScriptedThrowHandsItsFlightToPhysicsAtItsLastPointOrAtAnObstacle) {
    const Ref<Node> mark = Node::Create("mark");
    mark->SetPosition({40, 2, 0});
    const std::vector<Ball::Destination> points =
        Ball::TargetsToDestinations(std::vector{Ball::Target{mark, 0.5f}});
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].position, mark->Position());

    for (bool blocked : {false, true}) {
        ball->Stop();
        ball->SetPosition({0, 10, 0});
        ball->SetDestination(points);
        ball->Reset();
        ball->FakeThrow(PlayerType::Fielder);
        EXPECT_EQ(ball->Velocity(), Vec3(0)) << "a scripted flight is not the body's";
        if (blocked) {
            RunFor(0.2f);
            ball->BallHitObstacle();
        } else {
            // Called only to run frames until the scripted flight has reached its point; the
            // distance it returns is not needed.
            Approach(mark->Position(), 0.5f);
        }
        const Vec3 handedOver = ball->Velocity();
        EXPECT_GT(handedOver.x, 20) << "the body flies on at the flight's speed";
        RunFor(0.1f);
        // The mark is at x 40, so going beyond 42 needs flight after the last point. The blocked
        // ball was stopped 0.2 s into a 0.5 s flight, hence the lower bound.
        EXPECT_GT(ball->Position().x, blocked ? 10 : 42);
        EXPECT_EQ(ball->VelocitySqrMagnitude(), 0);
    }
}

TEST_F(BallInFlight, ALandingIsWorkedOutOnceForEachLaunch) {
    const auto throwTo = [&](Vec3 target) {
        ball->Stop();
        ball->SetPosition({0, 10, 0});
        ball->SetDestination(target, 1);
        ball->Reset();
        ball->Throw(PlayerType::Fielder);
        return ball->PredictBallLandingPosition(5)->landingPoint;
    };
    const Vec3 near = throwTo({100, 0, 0});
    EXPECT_NEAR(near.x, 100, 3);
    RunFor(0.3f);
    // The ball has moved for 0.3 s, yet the comparison is exact: the answer has to be the stored
    // one, as working it out again from the new position could differ slightly.
    EXPECT_EQ(ball->PredictBallLandingPosition(5)->landingPoint, near) << "the same launch, the same answer";
    EXPECT_NEAR(throwTo({0, 0, 200}).z, 200, 5) << "a new launch is worked out afresh";
}

TEST_F(BallInFlight, OnlyAStruckBallReportsTheEndOfItsPath) {
    int ends = 0;
    ball->pathEnded.Add(ball.Get(), [&] { ++ends; });
    BallPath path(std::vector{BallWaypointTarget{.position = {0, 0, 50}, .isStraightPath = true}});
    // The ball that was not struck must go first, because ends is never set back: it expects 0,
    // and the struck one then brings it to 1.
    for (bool struck : {false, true}) {
        ball->FollowBallPath(path, PlayerType::Batsman, {0, 5, 0}, struck);
        RunFor(2);
        EXPECT_EQ(ends, struck ? 1 : 0);
        EXPECT_EQ(ball->IsHolded(), struck);
    }
}

TEST_F(BallInFlight, ATracedRouteEndsOnThePlaneOfItsEndPoint) {
    const Ref<LineRenderer> line = ground->Add<LineRenderer>();
    const Ref<Node> end = ground->AddChild("end", {0, 0, 30});
    end->SetLocalRotation(Euler(0, 180, 0));
    bool reached = false;
    BallPath path = BallPath::FielderThrow();
    // The path runs on to z 100, well past the end point at 30. The ball flies above that point
    // and never meets it, so only crossing its plane can end the route.
    path.SetLastWaypoint({0, 5, 100});
    ball->FollowBallPath(path, PlayerType::Fielder, {0, 5, 0}, false);
    ball->SetTraceRouteRenderer(line);
    ball->SetTraceRouteEndPoint(end, [&] { reached = true; });
    ball->EnableTraceRoute(true);
    RunFor(1);
    EXPECT_TRUE(reached && ball->IsStopped());
    EXPECT_NEAR(line->points.back().z, 30, 0.01f);
}

TEST_F(BallInFlight, StumpsNoticeAFlyingBallOnceAndACarriedOneNever) {
    const Ref<Stump> stump = Stump::Create(ground, StumpLocation::Upper);
    int hits = 0;
    stump->hit.Add(stump.Get(), [&](Stump& hit, Ball&) {
        ++hits;
        hit.PlayStumpHitType(StumpHitType::FastBall);
    });
    const Vec3 before{0, 3, 80};
    const Vec3 behind{0, 3, 120};
    // Moving the node by hand takes the ball from one side of the stumps to the other with no
    // flight under way, which must not count as a hit.
    for (Vec3 place : {before, behind}) {
        ball->node->SetPosition(place);
        RunFor(0.1f);
    }
    EXPECT_EQ(hits, 0);

    BallPath path(
        std::vector{BallWaypointTarget{.position = behind, .reachTime = 0.1f, .isStraightPath = true}});
    // Both passes fly through the stumps without a Reset between them, so the second must go
    // unnoticed.
    for (int pass = 0; pass < 2; ++pass) {
        ball->FollowBallPath(path, PlayerType::Bowler, before, false);
        RunFor(0.15f);
    }
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(stump->IsGlowing());
    stump->Reset();
    RunFor(1);
    EXPECT_FALSE(stump->IsGlowing());
}

// Both parts start at the origin, inside the box, and z 20 is outside it. Moving only the body out
// leaves the bat inside, so the batsman still counts as in.
TEST_F(BallInFlight, ABatsmanIsInsideTheCreaseUntilHisLastPartLeaves) {
    const Ref<Node> volume = ground->AddChild("crease");
    volume->Add<Trigger>(BoxShape{Vec3(10)});
    const Ref<CreaseDetector> crease = volume->Add<CreaseDetector>();
    const auto addPart = [&](std::string tag) {
        const Ref<Node> part = ground->AddChild(tag);
        part->tag = tag;
        part->layer = CreaseDetector::BATSMAN_LAYER;
        part->Add<Body>(1.0f);
        return part;
    };
    const Ref<Node> body = addPart("body");
    const Ref<Node> bat = addPart("bat");
    const auto move = [&](Ref<Node> part, float z) {
        part->SetPosition({0, 0, z});
        RunFor(1);
        return crease->IsBatsmanInside();
    };
    EXPECT_TRUE(move(body, 20));
    EXPECT_FALSE(move(bat, 20));
    EXPECT_TRUE(move(bat, 0));
    EXPECT_TRUE(move(body, 0));
    // Each move takes one second. The bat comes back at about 2 s and the body at about 3 s, so
    // the time kept is that of the first part to return.
    EXPECT_NEAR(crease->BatsmanEnterTime(), 2, 0.05f);
}

}  // namespace
}  // namespace game
