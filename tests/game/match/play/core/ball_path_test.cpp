/*
 * Flies ball paths by hand, with no engine scene, and checks the code that chooses them. A path is
 * given its start, initialised, then stepped with each returned position fed back in as the next
 * one. The shot tests sweep the whole set of destinations, while the computer batsman's tests pin
 * his choices against a small made-up field. The last tests cover the angle arithmetic and the
 * draw among target paths that such choices need.
 */
#include "game/match/play/core/ball_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/random.h"
#include "game/match/play/core/bot_shot.h"
#include "game/match/play/core/path_chooser.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

using enum StrikeResult;

// Sums up one flight. A flight that runs out of time leaves both stopped and crossedRope false,
// which lets a test tell it from a finished one.
struct Flight {
    int bounces = 0;
    bool crossedRope = false;
    bool stopped = false;
    bool touchedStumps = false;
    float seconds = 0;
};

// Samples 17 points along the step, ends included, because a fast ball could be in front of the
// stumps at one step and behind them at the next.
bool TouchesStumps(Vec3 from, Vec3 to) {
    constexpr int SAMPLES = 16;
    constexpr float MARGIN = world::BALL_RADIUS + 0.5f;
    for (int i = 0; i <= SAMPLES; ++i) {
        const Vec3 at = glm::mix(from, to, static_cast<float>(i) / SAMPLES);
        // Taking the size of z first folds the two ends of the pitch together, so one comparison
        // covers both sets of stumps.
        if (std::abs(at.x) < world::STUMPS_WIDTH / 2 + MARGIN && at.y < world::STUMPS_HEIGHT + MARGIN &&
            std::abs(std::abs(at.z) - world::STUMPS_Z) < MARGIN) {
            return true;
        }
    }
    return false;
}

// The start must be set before Initialize, and setting both anew lets the same path be flown again
// from another strike point. The time limit of 10 simulated seconds keeps a path that never ends
// from hanging the test.
Flight Fly(BallPath& path, Vec3 ball) {
    path.SetBallBeginPos(ball);
    path.Initialize(0);
    Flight flight;
    for (; flight.seconds < 10 && !flight.stopped && !flight.crossedRope;
         flight.seconds += world::FIXED_STEP) {
        const auto step = path.UpdateBall(ball, world::FIXED_STEP);
        // Tests the segment before ball is overwritten, since both ends of the step are needed.
        // Steps that begin 10 or more to the side are skipped.
        if (std::abs(ball.x) < 10) flight.touchedStumps |= TouchesStumps(ball, step.position);
        ball = step.position;
        flight.bounces += step.bounces;
        flight.stopped = step.atEnd;
        // Height is ignored. The ball has crossed once its centre is more than its own radius
        // beyond the rope.
        flight.crossedRope = std::hypot(ball.x, ball.z) > world::ROPE_RADIUS + world::BALL_RADIUS;
    }
    return flight;
}

TEST(ShotPaths, EveryShotOfTheUserFliesWhereItWasHitAndIsWorthItsRuns) {
    auto holders = MakeShotDestinations();
    for (int angle = 16; angle <= 349; ++angle) {
        for (StrikeResult result : {bp0_loft, bp1_rolling, bp1_loft, bp2_rolling, bp2_loft, bp3_rolling,
                                    bp3_loft, bp4_oneboune, bp6_flat, bp6_parabola, bp6_tower, bp6_longest}) {
            const PathChoice choice =
                PathChooser(holders, static_cast<float>(angle), true, 0).KVRLive_GetBallPathForAngle(result);
            ASSERT_TRUE(choice.path);
            // The chooser may turn the shot to a nearby destination, but by no more than 2.5
            // degrees from the angle asked for.
            ASSERT_LE(std::abs(choice.angle - static_cast<float>(angle)), 2.5f);
            ASSERT_EQ(choice.outcome, RunsOf(result));
            const Flight flight = Fly(*choice.path, {0, 5, 85});
            ASSERT_EQ(flight.crossedRope, RunsOf(result) >= 4) << angle << " " << static_cast<int>(result);
            // The equality works both ways: a six that bounces fails, and so does any lesser shot
            // that never touches the ground.
            ASSERT_EQ(flight.bounces == 0, IsSix(result)) << angle << " " << static_cast<int>(result);
        }
    }
}

TEST(ShotPaths, NoPathTouchesTheStumpsOrRunsOnWhereverTheBatMeetsTheBall) {
    for (auto& holder : MakeShotDestinations()) {
        for (auto& path : holder.ballPaths) {
            // The strike points lie wide on both sides, close to the middle line and, for the last
            // two, high up and further forward, so that paths start from all round the stumps.
            for (Vec3 strike : {Vec3{-11, 1, 85},
                                {-4, 1, 87},
                                {0, 1, 87},
                                {4, 1, 87},
                                {11, 1, 85},
                                {-2, 16, 81},
                                {2, 16, 81}}) {
                const Flight flight = Fly(path, strike);
                SCOPED_TRACE(testing::Message() << "path " << &path - holder.ballPaths.data() << " at "
                                                << holder.angle << " from x " << strike.x);
                ASSERT_FALSE(flight.touchedStumps);
                ASSERT_EQ(flight.crossedRope,
                          path.ballPathDestination == BallPath::BallpathDestination::Boundary);
                // Exactly one must hold: a path either comes to rest inside the rope or crosses
                // it. Running out of time sets neither and fails here.
                ASSERT_NE(flight.stopped, flight.crossedRope);
                if (path.ballPathType == BallPath::BallpathType::Four) ASSERT_GT(flight.bounces, 0);
            }
        }
    }
}

// From the start at (0, 5, 0) the first waypoint lies along x = z. The second, at x 20 and z 25,
// is dropped square onto that line at (20 + 25) / 2 = 22.5 for both. The first is not in the air,
// so its height becomes GROUND_HEIGHT instead of 3.
TEST(BallPath, StraighteningLaysThePathInTheUprightPlaneOfItsFirstHeading) {
    BallPath path({{.position = {10, 3, 10}}, {.position = {20, 8, 25}, .isInAir = true}});
    path.SetBallBeginPos({0, 5, 0});
    path.StraightenPath();
    const auto& waypoints = path.GetWaypointTargets();
    EXPECT_NEAR(glm::distance(waypoints[0].position, Vec3(10, BallPath::GROUND_HEIGHT, 10)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(waypoints[1].position, Vec3(22.5f, 8, 22.5f)), 0, 1e-4)
        << "in the air, it keeps its height";

    // With no waypoint there is no first heading to take, and the call must leave the path empty.
    BallPath empty;
    empty.StraightenPath();
    EXPECT_TRUE(empty.GetWaypointTargets().empty());
}

TEST(BallPath, ASwingingDeliveryPitchesOnItsMarkAndArrivesWhenPredicted) {
    BallPath path = BallPath::Delivery(0.6f, 0.3f);
    const Vec3 pitch{-3, BallPath::GROUND_HEIGHT, 55};
    const Vec3 bat{-3, 7, 85};
    Vec3 ball{-4, 21, -88};
    path.swing = true;
    path.swingAmount = 5;
    path.SetWaypoint(0, pitch);
    path.SetWaypoint(1, {-3, 9, 140});
    path.SetConstantSpeed(0.75f);
    path.SetBallBeginPos(ball);
    path.Initialize(10);
    // The legs of 0.6 and 0.3 at a constant speed of 0.75 take 0.9 / 0.75 = 1.2, added to the
    // start time of 10.
    EXPECT_FLOAT_EQ(path.GetLastWaypointTarget().ballArrivalTime, 11.2f);
    // Asked before the first step, so it is a true forecast. It is compared with seconds counted
    // from zero, so it is a time since launch and not on the clock that starts at 10.
    const float predicted = path.GetBallTargetPosition(ball, bat, 1000).time;

    float seconds = 0;
    for (; ball.z < bat.z; seconds += world::FIXED_STEP) {
        const bool wasSwinging = path.swing;
        ball = path.UpdateBall(ball, world::FIXED_STEP).position;
        // The path clears swing itself. The step on which it does so must end within 2 units of
        // the pitching mark.
        if (wasSwinging && !path.swing) EXPECT_LT(glm::distance(ball, pitch), 2);
    }
    EXPECT_FALSE(path.swing);
    EXPECT_NEAR(seconds, predicted, 0.03f);
}

class ComputerBatsman : public testing::Test {
protected:
    PathChoice Choose(StrikeResult result, float angle, bool isLoft) {
        return PathChooser(holders, angle, isLoft, 0).GetAIBallPathForAngle(result, field);
    }

    std::vector<ShotDestinationHolder> holders = MakeShotDestinations();
    // Two bands of angles stand in for the fielders: within 3 degrees of 100, and within 9 degrees
    // of 120.
    FieldSurvey field{[](float angle) { return std::abs(angle - 100) <= 3; },
                      [](float angle) { return std::abs(angle - 120) <= 9; }, 2};
};

// A dot aimed at 80 is drawn to the band at 100, but from 60 that is too far and no path comes
// back. A rolling four aimed at 119 goes to 110, just outside the band around 120, and one at 101
// moves to 105. The lofted four may still go over 100.
TEST_F(ComputerBatsman, DotsGoToAFielderAndFoursBeatThem) {
    EXPECT_EQ(Choose(bp0_rolling, 80, false).angle, 100);
    EXPECT_FALSE(Choose(bp0_rolling, 60, false).path);
    EXPECT_EQ(Choose(bp4_rolling, 119, false).angle, 110);
    EXPECT_EQ(Choose(bp4_rolling, 101, false).angle, 105);
    EXPECT_EQ(Choose(bp4_oneboune, 101, true).angle, 100);
}

// An aim of 90 is nearer to 170 and one of 270 nearer to 190. Changing the bowling side moves the
// second answer to 160.9, so the angles depend on where the bowler runs in.
TEST_F(ComputerBatsman, TheBowlerCatchesOnlyAtHisOwnAngles) {
    EXPECT_EQ(Choose(bpCatch_bowler, 90, true).angle, 170);
    EXPECT_EQ(Choose(bpCatch_bowler, 270, true).angle, 190);
    field.bowlingSide = BowlingSide::Right;
    EXPECT_EQ(Choose(bpCatch_bowler, 270, true).angle, 160.9f);
}

TEST_F(ComputerBatsman, AShotWithNoPathFallsBack) {
    const BotShot groundSix =
        DecideBotShot({.planned = bp_close, .shotAngle = 250, .length = BallLength::Full}, holders, field);
    EXPECT_EQ(groundSix.result, bp1_rolling);
    // The outcome must belong to the shot fallen back to, not to the one planned.
    EXPECT_EQ(groundSix.choice.outcome, 1);

    const BotShot blocked = DecideBotShot(
        {.shotAngle = 250, .isLoft = true, .quotaOver = true, .runsNeeded = 11}, holders, field);
    EXPECT_EQ(blocked.result, bp_unconnected);
}

TEST(DestinationAngles, ReadLikeShotAnglesAndSnapByWholeDegrees) {
    const struct {
        Vec3 from, to;
        float angle;
    } ANGLES[] = {
        {{0, 0, 0}, {1, 0, 1}, 45},
        {{0, 0, 0}, {-1, 0, 1}, 315},
        {{0, 0, 0}, {0, 0, -1}, 180},
        {{5, 0, 0}, {4, 0, 1}, 315},
        {{0, 3, 0}, {1, -2, 0}, 90},
        {{0, 0, 0}, {-1, 0, 0}, 270},
        // Height counts: the angle is measured in space, not on the ground.
        {{0, 0, 0}, {0, 10, 10}, 45},
        {{0, 0, 0}, {-1, std::sqrt(2.f), 1}, 300},
        {{0, 0, 0}, {0, 5, 0}, 90},
        {{2, 2, 2}, {2, 2, 2}, 0},
    };
    // The angle comes from the z share of the full length. For (-1, √2, 1) the length is 2, so z /
    // length is 0.5, or 60 degrees, and the negative x turns it into 300. Two equal points must
    // give 0 and not a division by zero.
    for (const auto& [from, to, angle] : ANGLES) EXPECT_NEAR(Angle360(from, to), angle, 1e-3f) << angle;

    const float near[] = {30.7f, 31.2f};
    // The wanted angle is rounded before comparing: 30.6 becomes 31, which is 0.2 from 31.2 but
    // 0.3 from 30.7. The 30.5 below goes to 30, so 30.7 wins.
    EXPECT_EQ(NearestDestinationAngle(near, 30.6f), 31.2f);
    EXPECT_EQ(NearestDestinationAngle(near, 30.5f), 30.7f);
    const float around[] = {0, 90, 180, 270};
    EXPECT_EQ(NearestDestinationAngle(around, 200), 180);
}

TEST(DestinationAngles, AResultTargetDrawsAmongItsOwnPathsOnly) {
    BallPath four, six, otherSix;
    const ResultTarget targets[] = {
        {bp4_oneboune, {&four}}, {bp6_flat, {&six, &otherSix}}, {bp6_flat, {&four}}, {bp1_rolling, {}}};
    // Scripts the next two draws, so the first call takes index 1 and the second index 0 of the
    // two paths.
    base::Random().Script({1, 0});
    EXPECT_EQ(GetTarget(bp6_flat, targets), &otherSix);
    EXPECT_EQ(GetTarget(bp6_flat, targets), &six);
    EXPECT_EQ(GetTarget(bp4_oneboune, targets), &four);
    // A result listed without paths and a result not listed at all both give null, so callers must
    // check.
    EXPECT_EQ(GetTarget(bp1_rolling, targets), nullptr);
    EXPECT_EQ(GetTarget(bp2_loft, targets), nullptr);
}

}  // namespace
}  // namespace game
