/*
 * Checks how fielders judge, chase and gather the ball. The first tests feed tables to free
 * functions and static rules: the ball's line, the landing and catching points, the limits of the
 * head and the routing of clip events. The rest load a match for each test and work its own
 * keeper, bowler and fielders, calling a method and then reading the state, clip or position that
 * results. Where a result takes time to come about, frames are run before it is read.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/stump.h"
#include "game/match/play/core/stump_glow.h"
#include "game/match/play/core/world.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/fielding/head.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/fielder_animator.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/records/data/game_data.h"
#include "support/match_test.h"

namespace game {
namespace {

// The line's point is found by going from the origin along the direction as far as the fielder
// stands from the origin over the ground; his height is ignored. A fielder 30 across and 40 down
// is 50 away, so the point is at z 88 - 50 = 38.
TEST(Chase, TheBallsLineMeetsTheFielderLevelWithHimAndIsInFrontUntilItPassesHim) {
    const Vec3 origin{0, 0, 88};
    const Vec3 direction{0, 0, -1};
    const struct {
        Vec3 fielder, ball;
        Vec3 lineLevel;
        bool inFront;
    } CASES[] = {
        {{30, 2, 48}, {0, 5, 60}, {0, 0, 38}, true},   // 50 from the origin: the line's point 50 along
        {{0, 2, 0}, {0, 0, 1}, {0, 0, 0}, true},       // just short of him
        {{0, 2, 0}, {0, 0, 0}, {0, 0, 0}, false},      // level with him is not in front
        {{0, 2, 0}, {3, 9, -10}, {0, 0, 0}, false},    // gone past
        {{-40, 2, 88}, {0, 0, 88}, {0, 0, 48}, true},  // square of the origin
    };
    for (const auto& each : CASES) {
        const Vec3 level = BallLineLevelWith(origin, direction, each.fielder);
        EXPECT_NEAR(glm::distance(level, each.lineLevel), 0, 1e-3f)
            << each.fielder.x << "," << each.fielder.z;
        // The ball's sideways offset and height do not matter here: at z -10 it is past a fielder
        // at z 0, even 3 wide of him and 9 up.
        EXPECT_EQ(IsBallInFront(origin, each.ball, each.fielder), each.inFront) << each.ball.z;
    }
}

// Catch height works out at 15, and both points are given at ground level. The lob falls from 20
// at z 30 to 10 at z 40, so it is caught at z 35. A rebound does not count: the second case lands
// at z 10, not at z 30. A route that never rises above catch height is caught where it begins to
// fall, one still climbing uses its last point, and an empty one gives zero.
TEST(Chase, ARouteLandsWhereItFirstComesDownAndIsCaughtWhereItFirstFallsToCatchHeight) {
    const struct {
        const char* name;
        std::vector<Vec3> route;
        Vec3 landing, catching;
    } CASES[] = {
        {"lob",
         {{0, 5, 0}, {0, 20, 10}, {0, 30, 20}, {0, 20, 30}, {0, 10, 40}, {0, 0, 50}, {0, 5, 60}},
         {0, 0, 50},
         {0, 0, 35}},
        {"bounce and rebound", {{0, 20, 0}, {0, 0, 10}, {0, 10, 20}, {0, 0, 30}}, {0, 0, 10}, {0, 0, 2.5f}},
        {"rolling", {{3, 0, 0}, {3, 0, 10}}, {3, 0, 0}, {3, 0, 0}},
        {"never above catch height", {{0, 5, 0}, {0, 8, 10}, {0, 4, 20}, {0, 0, 30}}, {0, 0, 30}, {0, 0, 10}},
        {"still climbing", {{0, 5, 0}, {0, 30, 10}, {0, 60, 20}}, {0, 0, 20}, {0, 0, 20}},
        {"nothing", {}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& each : CASES) {
        const LandingPrediction landing = LandingOnRoute(each.route, Fielder::FIELDER_HEIGHT);
        EXPECT_NEAR(glm::distance(landing.landingPoint, each.landing), 0, 1e-3f) << each.name;
        EXPECT_NEAR(glm::distance(landing.catchingPoint, each.catching), 0, 1e-3f) << each.name;
    }
}

// Angles run round a circle, so 350 means -10 and is within the limits. A pitch of 200 is -160,
// held at -40 and written as 320; a yaw of 250 is -110, held at -60 and written as 300. A yaw of
// exactly 180 is left as it is. The last argument is passed through as the roll.
TEST(Chase, TheHeadTurnsNoFurtherThanTheNeckAllows) {
    const HeadLimits limits{.maxPitchAngle = 30, .minPitchAngle = 40, .maxYawAngle = 70, .minYawAngle = 60};
    const struct {
        Vec3 look, held;
    } CASES[] = {
        {{10, 20, 0}, {10, 20, 9}},     {{50, 100, 0}, {30, 70, 9}}, {{350, 330, 0}, {350, 330, 9}},
        {{200, 250, 0}, {320, 300, 9}}, {{0, 180, 0}, {0, 180, 9}},
    };
    for (const auto& each : CASES) {
        const Vec3 held = ClampHeadAngles(each.look, limits, 9);
        EXPECT_EQ(held, each.held) << each.look.x << "," << each.look.y;
    }
}

// The event's name alone is not enough: AnimationClipFrame leads to Dive for the clips that pick
// up and throw but to FrameReach for a body catch, while dive_throw_midfield goes to Throw under
// the throwing event. An event with no callback of its own gives None.
TEST(Chase, AClipEventGoesToTheFieldersCallbackForIt) {
    using Route = FielderAnimator::Route;
    const struct {
        std::string_view event, clip;
        Route route;
    } CASES[] = {
        {"AnimationClipFrame", "dive_throw_midfield", Route::Dive},
        {"AnimationClipFrame", "long_run_pick_ball_throw", Route::Dive},
        {"AnimationClipFrame", "run_pick_throw_side", Route::Dive},
        {"AnimationClipFrame", "stand_pick_throw_long", Route::Dive},
        {"AnimationClipFrame", "catch_body", Route::FrameReach},
        {"ThrowAnimationClipFrame", "dive_throw_midfield", Route::Throw},
        {"MoveCharacterToTargetPoint", "bowl", Route::MoveToBowlPos},
        {"StumpHitFrameReached", "catch_body", Route::None},
    };
    for (const auto& each : CASES)
        EXPECT_EQ(FielderAnimator::RouteOf(each.event, each.clip), each.route) << each.clip;
}

class FieldersChase : public support::MatchTest {
protected:
    // The base set-up must run before the match can be loaded. Every test of this fixture then
    // starts with a fresh match on default settings.
    void SetUp() override {
        support::MatchTest::SetUp();
        Load({});
    }
    FielderController& Side() { return *scene.fielderController; }
};

// The keeper and the bowler are judged by the ball's distance from their own stumps, wherever they
// happen to stand, while another fielder is judged from his own feet. His reach ends just short of
// 100: 99 is within it and 100 is not.
TEST_F(FieldersChase, TheKeeperAndBowlerFieldAboutTheirStumpsAndAnyoneElseWithinHisReach) {
    Fielder& keeper = *Side().GetKeeper();
    Fielder& bowler = *Side().GetBowler();
    Fielder& fielder = *Side().NineFielders().front();
    EXPECT_TRUE(keeper.IsWithinFieldRange(world::UPPER_STUMPS + Vec3(10, 40, 20)));
    EXPECT_FALSE(keeper.IsWithinFieldRange(world::LOWER_STUMPS));
    EXPECT_TRUE(bowler.IsWithinFieldRange(world::LOWER_STUMPS + Vec3(-20, 0, 0)));
    EXPECT_FALSE(bowler.IsWithinFieldRange(world::UPPER_STUMPS));
    const Vec3 feet = fielder.node->Position();
    EXPECT_TRUE(fielder.IsWithinReach(feet + Vec3(99, 300, 0)));  // height does not count
    EXPECT_FALSE(fielder.IsWithinReach(feet + Vec3(100, 0, 0)));
    EXPECT_EQ(fielder.IsWithinFieldRange(feet + Vec3(0, 0, 99)), true);
    // Behind the upper stumps means further along positive z, away from the lower ones.
    EXPECT_TRUE(keeper.IsBehindStump(world::UPPER_STUMPS + Vec3(0, 0, 5)));
    EXPECT_FALSE(keeper.IsBehindStump(world::UPPER_STUMPS - Vec3(0, 0, 5)));
}

TEST_F(FieldersChase, TheBallsPathTellsWhereItWillComeDownAndWhereItCanBeCaught) {
    Fielder& fielder = *Side().NineFielders().front();
    fielder.CalculateBallPath();
    EXPECT_EQ(fielder.BallLandingPoint(), Vec3(0));  // a ball at rest predicts nothing

    // Two seconds from the striker's end to the ground beyond the bowler: it falls through catch height
    // 1.84 s out.
    BallPath path(std::vector{BallWaypointTarget{.position = {0, 0, -200}, .reachTime = 2}});
    // The ball covers 288 units, from z 88 to -200, in 2 seconds, which is 144 a second. After
    // 1.84 seconds it has gone about 265 and is near z -177, the catching point expected below.
    scene.ball->FollowBallPath(path, PlayerType::Batsman, {0, 5, 88}, true);
    // The path is worked out while the ball is already in the air, so the prediction has to hold
    // from the middle of the flight and not just from its start.
    RunFor(0.5f);
    fielder.CalculateBallPath();
    EXPECT_NEAR(glm::distance(fielder.BallLandingPoint(), Vec3(0, 0, -200)), 0, 2);
    EXPECT_NEAR(glm::distance(fielder.BallCatchingPoint(), Vec3(0, 0, -176.7f)), 0, 2);
    EXPECT_NEAR(fielder.BallDirection().z, -1, 1e-3f);
}

TEST_F(FieldersChase, TheKeeperStandsOnTheOffSideOfARightOrLeftHandedStrikerToPace) {
    Fielder& keeper = *Side().GetKeeper();
    Batsman& striker = *scene.battingController->GetStriker();
    const Ref<Node> side = Side().node;
    for (const bool leftHanded : {false, true}) {
        Player profile = striker.GetProfile();
        profile.battingStyle = leftHanded ? "Left" : "Right";
        striker.SetProfile(profile);
        ASSERT_EQ(striker.IsLeftHand(), leftHanded);
        // Ready is what sends the keeper to his stand, so it must come after the striker's profile
        // has been changed.
        keeper.Ready();
        const Ref<Node> stand =
            side->Find(leftHanded ? "keeperFastBowlingLeftPosition" : "keeperFastBowlingRightPosition");
        EXPECT_EQ(keeper.node->Position(), stand->Position());
        // The two stands lie on opposite sides of the pitch: positive x for a left-hander, the
        // other side for a right-hander. This would catch the two positions being swapped in the
        // scene, which the comparison above could not.
        EXPECT_EQ(keeper.node->Position().x > 0, leftHanded);
    }
}

TEST_F(FieldersChase, AFielderTurnsAndRunsToAPointAtHisOwnHeightAndStopsThere) {
    Fielder& fielder = *Side().NineFielders().front();
    const Vec3 start = fielder.node->Position();
    const Vec3 point = start + Vec3(30, 50, 40);
    fielder.TurnTowardsLocation(start + Vec3(1, 0, 1));  // under his feet: no turn
    const Quat facing = fielder.node->Rotation();
    fielder.TurnTowardsLocation(point, 1);
    EXPECT_NE(fielder.node->Rotation(), facing);
    // The aim is flattened first because he turns about the vertical only. A product above 0.999
    // means he faces within about 2.6 degrees of the point.
    EXPECT_GT(glm::dot(fielder.node->Forward(), Normalized(WithY(point - start, 0))), 0.999f);
    int frames = 0;
    // Each call moves him on by one frame's worth and returns true on arrival, so it has to be
    // repeated with time passing in between. The cap of 600 frames is 20 seconds and keeps a
    // fielder who never arrives from hanging the test.
    while (!fielder.MoveToLocation(point, 50) && frames < 600) {
        RunFor(1.0f / 30);
        ++frames;
    }
    EXPECT_LT(frames, 600);
    EXPECT_NEAR(fielder.node->Position().y, start.y, 1e-3f);
    // The point is 50 units above him, so this holds only because the distance is measured over
    // the ground.
    EXPECT_LT(fielder.SqrDistanceTo(point), 4);
    // The way is 30 across and 40 along, 50 in all, or 30 frames at full speed. He may stop up to
    // 2 units short, so a few frames fewer are allowed.
    EXPECT_GT(frames, 25);  // 50 units at 50 a second
}

TEST_F(FieldersChase, APickUpClipSetsHowLongUntilTheBallIsHis) {
    Fielder& fielder = *Side().NineFielders().front();
    fielder.PlayRollingBallCatchSitAnimation();
    EXPECT_EQ(fielder.AnimationWaitTime(), 1.25f);
    // Changed from within the test to show that the wait is read from his clip settings when the
    // clip is played.
    fielder.clips.longFielderCatchAnimationWaitTime = 0.7f;
    fielder.PlayBodyCatchAnimation();
    EXPECT_EQ(fielder.AnimationWaitTime(), 0.7f);
    const Animator& animator = *fielder.node->Require<Figure>()->animator;
    EXPECT_EQ(animator.CurrentClip(), "catch_body");
    fielder.PlayReadyToCatchAnimation();
    EXPECT_EQ(animator.CurrentClip(), "ready_to_catch");
    // Getting ready to catch changes the clip but leaves the earlier wait standing.
    EXPECT_EQ(fielder.AnimationWaitTime(), 0.7f);
    fielder.PlayFieldingAnimation();  // only the bowler has a fielding pose
    EXPECT_EQ(animator.CurrentClip(), "ready_to_catch");

    // Standing still is the pose of the moment, held; broken stumps stop him short.
    fielder.PlayStandAnimation();
    EXPECT_FALSE(animator.IsPlaying());
    fielder.PlayGiveUpAnimation();
    EXPECT_EQ(animator.CurrentClip(), "give_up");
    fielder.StumpHit();
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(fielder.CurrentState(), FielderState::Idle);
}

TEST_F(FieldersChase, TheBowlerThrowsAtHisStumpsWhenTheBatsmanThereIsOutOfHisGround) {
    ASSERT_TRUE(AwaitRelease());
    Fielder& bowler = *Side().GetBowler();
    Fielder& keeper = *Side().GetKeeper();
    const FielderState keeping = keeper.CurrentState();
    keeper.CheckRunOut();
    EXPECT_EQ(keeper.CurrentState(), keeping) << "the keeper only settles into his stand";
    EXPECT_EQ(keeper.node->Require<Figure>()->animator->CurrentClip(), keeper.clips.standAnimationStr);

    BattingController& batting = *scene.battingController;
    // Puts the non-striker 90 units up the pitch from his stumps, well out of his ground. The
    // crease check follows his position only as frames run, so the test waits for it before asking
    // the bowler.
    batting.GetNonStriker()->node->SetPosition(world::LOWER_STUMPS + Vec3(0, 0, 90));
    ASSERT_TRUE(RunUntil([&] { return !batting.BatsmanInsideCrease(StumpLocation::Lower); }, 1));
    bowler.CheckRunOut();
    // The throw is chosen and left for Idle within the one call, so the choice can be seen only in
    // the past states, whose front is the one just left.
    EXPECT_EQ(bowler.PastStates().front(), FielderState::DoStumpHit);
    EXPECT_EQ(bowler.CurrentState(), FielderState::Idle);  // winding up the throw
    const Vec3 aim = scene.stumpController->LowerStump().BallHitTargetPosition();
    // The ball counts as having reached the stumps within 5 units of the aim, and has 4 seconds to
    // get there.
    EXPECT_TRUE(RunUntil([&] { return SqrDistance(scene.ball->Position(), aim) < 25; }, 4));
}

TEST_F(FieldersChase, AFielderKeepsHisClipFromBallToBallAndAppealsWithAnyOfHisAppeals) {
    Fielder& fielder = *Side().NineFielders().front();
    const Animator& animator = *fielder.node->Require<Figure>()->animator;
    fielder.PlayGiveUpAnimation();
    fielder.Ready();
    EXPECT_EQ(animator.CurrentClip(), fielder.clips.giveUpAnimationStr)
        << "a new ball does not change his clip";
    EXPECT_EQ(fielder.CurrentState(), FielderState::Fielding);
    Fielder& bowler = *Side().GetBowler();
    bowler.PlayGiveUpAnimation();
    // Taking his position does put the bowler back into his standing clip, unlike Ready for the
    // fielder above.
    bowler.TakePosition(bowler.node->Position(), true);
    EXPECT_EQ(bowler.node->Require<Figure>()->animator->CurrentClip(), bowler.clips.standAnimationStr);

    std::set<std::string> appeals;
    for (int draw = 0; draw < 40; ++draw) {
        fielder.Appeal(world::UPPER_STUMPS);
        appeals.insert(animator.CurrentClip());
    }
    // Comparing whole sets asks two things at once: that each of his listed appeals comes up
    // within forty draws, and that nothing outside the list is played.
    EXPECT_EQ(appeals, std::set<std::string>(fielder.clips.appealAnimationsStr.begin(),
                                             fielder.clips.appealAnimationsStr.end()));
    EXPECT_EQ(fielder.CurrentState(), FielderState::IdleWatchTarget);
}

TEST_F(FieldersChase, StumpLightsBlinkAfterAHitOnlyWhenEnabledAndGoOutWhenTheStumpsStandAgain) {
    Stump& set = scene.stumpController->LowerStump();
    for (const bool enabled : {true, false}) {
        GameData::stumpLedEnabled = enabled;
        set.GlowController().StumpHitFrameReached();
        // The small offset keeps the later looks, each a whole repeat time apart, clear of the
        // instants when the light changes: on at first, off one interval later and on again after
        // two.
        RunFor(0.05f);
        EXPECT_EQ(set.IsGlowing(), enabled);
        RunFor(StumpGlow::GLOW_REPEAT_TIME);
        EXPECT_FALSE(set.IsGlowing());
        RunFor(StumpGlow::GLOW_REPEAT_TIME);
        EXPECT_EQ(set.IsGlowing(), enabled);
        set.GlowController().IdleFrameReached();
        EXPECT_FALSE(set.IsGlowing());
        // A second's wait shows that the blinking itself has ended, and that the lights were not
        // merely caught between two blinks.
        RunFor(1);
        EXPECT_FALSE(set.IsGlowing());
    }
    // The setting belongs to GameData and not to the scene, so it would outlast this test and
    // leave the lights off for those that follow.
    GameData::stumpLedEnabled = true;
}

}  // namespace
}  // namespace game
