/*
 * Checks the cameras that film a six from high up, an appeal and the radar views, first as bare
 * rules and then in a running match. The rule tests call plain functions with fixed points and
 * angles, so they need no scene. The match tests hold one camera kind on the follower, hit a six
 * with it and then compare the camera in use with the ball in flight. The last tests drive the
 * appeal and radar cameras directly and compare their positions, directions and lenses.
 */
#include "game/match/show/cameras/high_cameras.h"
#include "engine/render/camera.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/fielder_camera_controller.h"
#include "game/match/show/cameras/radar_cameras.h"
#include "game/match/show/hud/game_scene_store_manager.h"
#include "game/match/show/marks/six_distance_meter.h"
#include "support/match_test.h"

namespace game {
namespace {

TEST(HighCameraRules, TheHighCameraKeepsItsHeightUnlessTheBallClimbsAboveIt) {
    // The offset acts only on the ground plane: z 30 minus the distance gives -220, while x stays
    // 7. Height is the larger of 80 and the ball's own, so a ball at 5 gives 80, one at 90 gives
    // 90, and 80 is where the two meet.
    const Vec3 behind{0, 0, -SpiderFielderCamera::BALL_CAMERA_DISTANCE};
    EXPECT_EQ(SpiderGoal({7, 5, 30}, behind), Vec3(7, 80, -220));
    EXPECT_EQ(SpiderGoal({7, 90, 30}, behind), Vec3(7, 90, -220));
    EXPECT_EQ(SpiderGoal({7, 80, 30}, behind), Vec3(7, 80, -220));
}

TEST(HighCameraRules, TheRingPicksItsCameraByTheBallsGroundAngle) {
    // The bands are uneven and their upper edge is inclusive: 12.5 still belongs to sector 0 and
    // 12.6 to 45, which then reaches to 72.5. Sector 0 also takes the far end, from just above
    // 347.5 up to 360. An angle of exactly 0 belongs to no sector and gives -1.
    const struct {
        float angle;
        int sector;
    } cases[] = {{0, -1},    {0.1f, 0},     {12.5f, 0},    {12.6f, 45},   {72.5f, 45},
                 {100, 90},  {107.6f, 135}, {180, 180},    {192.6f, 225}, {252.5f, 225},
                 {270, 270}, {300, 315},    {347.5f, 315}, {347.6f, 0},   {360, 0}};
    for (const auto& [angle, sector] : cases) EXPECT_EQ(SectorFor(angle), sector) << angle;

    // Angles start at +z and turn towards +x, and the height is ignored. A point on -x reads 270
    // and not -90, which keeps the result in the range the sector bands are written for.
    const struct {
        Vec3 position;
        float angle;
    } grounds[] = {
        {{0, 5, 10}, 0}, {{10, 50, 0}, 90}, {{0, 0, -10}, 180}, {{-10, 0, 0}, 270}, {{10, 0, 10}, 45}};
    for (const auto& [position, angle] : grounds) EXPECT_NEAR(GroundAngle(position), angle, 1e-3f) << angle;
}

TEST(HighCameraRules, ARingLensWidensAsTheBallNearsAndHandsOverWhenItIsClose) {
    // Halfway between the two lenses, 20 and 60, lies 40. The widening must be clamped at the far
    // end, or a distant ball would push the lens below its narrowest value.
    EXPECT_FLOAT_EQ(SectorFieldOfView(20, 60, 100000), 40);
    EXPECT_FLOAT_EQ(SectorFieldOfView(20, 60, 0), 60);
    EXPECT_FLOAT_EQ(SectorFieldOfView(20, 60, 500000), 20) << "far beyond the limit it stays narrowest";
    // The bound is exclusive: at exactly 20000 the sector keeps the ball.
    EXPECT_TRUE(SectorHandsOver(19999));
    EXPECT_FALSE(SectorHandsOver(20000));
    // The zone has a ceiling as well as sides: x of 25 and height 60 are still inside, 26 or 61
    // are out. A high ball therefore counts as having left the pitch even when it is straight
    // above it.
    EXPECT_TRUE(IsOverThePitch({0, 1, 0}));
    EXPECT_TRUE(IsOverThePitch({25, 60, -130}));
    EXPECT_FALSE(IsOverThePitch({26, 1, 0}));
    EXPECT_FALSE(IsOverThePitch({0, 61, 0}));
}

class HighCameras : public support::MatchTest {
protected:
    HighCameras() { Load({.format = GameData::ASIA_CUP, .overs = 2}); }

    // Depth is tested first because a point behind the camera can still project to a pixel inside
    // the screen rectangle.
    static bool IsInFrame(Vec3 point) {
        const Vec3 pixel = Camera::Main()->WorldToScreen(point);
        return pixel.z > 0 && Camera::Main()->PixelRect().Contains(Vec2(pixel));
    }

    FielderCameraController& Follower() { return scene.cameraManager->GetFielderCamera(); }

    /// Holds the kind and hits a six; true once the ball is on its way.
    bool HitASix(FielderCameraController::CameraType kind) {
        // The kind is set before the release, so the follower already holds it when the ball is
        // struck. If no ball is released the helper returns false, and the caller's ASSERT ends
        // the test.
        Follower().heldType = kind;
        if (!AwaitRelease()) return false;
        return IsSix(Swing(WithTheLine(), PERFECT));
    }
};

TEST_F(HighCameras, TheHighCameraFliesBehindTheBallAtItsHeight) {
    ASSERT_TRUE(HitASix(FielderCameraController::CameraType::SpiderCamera));
    RunFor(1.5f);
    // A cast to a reference throws when another kind is in use, so a wrong choice of camera cannot
    // pass unnoticed.
    auto& spider = dynamic_cast<SpiderFielderCamera&>(Follower().InUse());
    EXPECT_EQ(Camera::Main(), spider.GetCamera());
    EXPECT_EQ(spider.Action(), SpiderFielderCamera::CameraAction::Tracking);
    const Vec3 camera = spider.node->Position(), ball = scene.ball->Position();
    // The floor follows the ball while it is still low: at ball height 50 the camera must be at 49
    // or more, at 200 it must be at 79 or more. The one unit is slack for its movement.
    EXPECT_GE(camera.y, std::min(ball.y, 80.0f) - 1) << "it never drops below its flying height";
    EXPECT_LT(camera.z, ball.z) << "it stays behind the ball";
    EXPECT_TRUE(IsInFrame(ball));
}

TEST_F(HighCameras, TheRigFollowsTheBallUntilTheRopeThenOnlyWatches) {
    ASSERT_TRUE(HitASix(FielderCameraController::CameraType::CameraRigSpiderCamera));
    RunFor(1);
    auto& rig = dynamic_cast<CameraRigSpiderFielderCamera&>(Follower().InUse());
    EXPECT_EQ(Camera::Main(), rig.GetCamera());
    EXPECT_TRUE(rig.IsFollowing());
    EXPECT_TRUE(IsInFrame(scene.ball->Position()));
    ASSERT_TRUE(RunUntil([&] { return !rig.IsFollowing(); }, 10)) << "the rope stops the follow";
    const Vec3 stopped = rig.node->Position();
    RunFor(0.5f);
    // Exact equality is meant: after the follow ends the rig may turn, but its node must not drift
    // at all.
    EXPECT_EQ(rig.node->Position(), stopped);
}

TEST_F(HighCameras, TheRingShowsTheCameraOnTheBallsSideOnceItLeavesThePitch) {
    ASSERT_TRUE(HitASix(FielderCameraController::CameraType::BroadCastCamera));
    auto& ring = dynamic_cast<BroadCastFielderCameraController&>(Follower().InUse());
    // The ring has no current camera at first, so the pointer has to be set before anything is
    // read through it.
    ASSERT_TRUE(RunUntil([&] { return ring.Current() != nullptr; }, 5));
    ASSERT_TRUE(RunUntil([&] { return !IsOverThePitch(scene.ball->Position()); }, 5));
    // One more frame lets the ring react to the ball having left the pitch. The sector is worked
    // out after it, from the same position the ring last saw.
    RunFrame();
    const int sector = SectorFor(GroundAngle(scene.ball->Position()));
    // Guards the angle that belongs to no sector, for which there is no ring camera to compare.
    ASSERT_GE(sector, 0);
    EXPECT_EQ(ring.Current(), ring.Sector(sector));
    EXPECT_EQ(Camera::Main(), ring.Current()->GetCamera());
    RunFor(0.5f);
    EXPECT_TRUE(IsInFrame(scene.ball->Position()));
}

TEST_F(HighCameras, WithNoKindHeldTheMatchKeepsItsOwnFollower) {
    ASSERT_TRUE(AwaitRelease());
    ASSERT_TRUE(IsSix(Swing(WithTheLine(), PERFECT)));
    RunFor(1);
    using enum FielderCameraController::CameraType;
    // Either kind is accepted, since the match makes this choice itself when nothing is held.
    EXPECT_TRUE(Follower().cameraType == CricBroadcastCamera || Follower().cameraType == ProChaseCamera);
    EXPECT_EQ(Camera::Main(), Follower().InUse().GetCamera());
}

// Every camera switch tells the chase camera, also while it is already off: only the switch that shows it
// may start the six's metres, or the figure comes back over whatever the next camera shows.
TEST_F(HighCameras, TheSixsMetresShowOnlyWhileTheChaseCameraIsOn) {
    ASSERT_TRUE(HitASix(FielderCameraController::CameraType::ProChaseCamera));
    const Ref<Node> metres = scene.sixDistanceMeter->node->Find("sixDistance");
    RunFor(1);
    // Without this the later checks would also pass for a figure that had never been shown.
    ASSERT_TRUE(metres->IsActiveSelf()) << "the chase counts the six";
    scene.cameraManager->EnableCutSceneCamera();
    EXPECT_FALSE(metres->IsActiveSelf());
    scene.cameraManager->EnableBallDeliveryCamera();
    scene.cameraManager->EnableCutSceneCamera();
    // Gives a wrongly started count time to show itself before the check.
    RunFor(0.2f);
    EXPECT_FALSE(metres->IsActiveSelf()) << "switches between other cameras leave it hidden";
}

TEST_F(HighCameras, AnAppealIsFilmedFromThePitchForBrokenStumpsAndFromAfarForTheRest) {
    ASSERT_TRUE(AwaitNextBall());
    const StumpsHitCamera& camera = scene.cameraManager->GetStumpHitsCamera();
    const Vec3 catcher{-300, 0, 200};
    const struct {
        AppealType type;
        Vec3 from, at;
        float fov;
    } cases[] = {
        {AppealType::bowled, {0, 20, 0}, scene.stumpController->UpperStump().Position(), 30},
        {AppealType::runout_lower, {0, 20, 0}, scene.stumpController->LowerStump().Position(), 30},
        {AppealType::caught, {0, 45, -400}, catcher, 10},
    };
    // One camera serves the three cases in turn, so position, direction and lens must be set
    // afresh for each appeal. The caught case would otherwise inherit the wide lens of 30 from the
    // stumps.
    for (const auto& [type, from, at, fov] : cases) {
        scene.fielderController->Appeal(catcher, type);
        EXPECT_EQ(Camera::Main(), camera.GetCamera());
        EXPECT_EQ(camera.GetCamera()->node->Position(), from);
        // Both vectors have length one, so the dot product is the cosine of the angle between
        // them. Above 0.9999 means the camera aims within about 0.8 degrees of its target.
        EXPECT_GT(glm::dot(camera.GetCamera()->node->Forward(), Normalized(at - from)), 0.9999f);
        EXPECT_EQ(camera.GetCamera()->fieldOfView, fov);
    }
}

TEST_F(HighCameras, TheRunnersMapAndTheBatKitButtonAreNeverShownTogether) {
    ASSERT_TRUE(AwaitNextBall());
    // The kit button is offered only while the user bats, so the checks below would mean nothing
    // in the field.
    ASSERT_TRUE(Match().IsPlayerTeamBatting());
    const Ref<Node> kitButton = scene.storeManager->node->Find("kitButton");
    const Ref<Node> adButton = Node::Create("AdButton");
    const Ref<RadarRunnerCamera> runners =
        Node::Create("RadarRunnerCamera")->Add<RadarRunnerCamera>(scene.storeManager, adButton);
    // Enabling the map hides the kit button and disabling it brings the button back, so the two
    // calls must stay paired.
    runners->Enable(true);
    EXPECT_TRUE(runners->node->IsActiveSelf());
    EXPECT_FALSE(kitButton->IsActiveSelf());
    runners->Enable(false);
    EXPECT_TRUE(kitButton->IsActiveSelf());
    runners->SetAdButtonVisibility(false);
    EXPECT_FALSE(adButton->IsActiveSelf());

    const Ref<RadarFieldersCamera> fielders = RadarFieldersCamera::Create(scene.gameScene);
    fielders->SetBatsmanBroadcastCamProps();
    // The two views mirror each other through the origin at the same height of 1000: x and z
    // change sign, and both look straight down.
    EXPECT_EQ(fielders->node->Position(), Vec3(3300, 1000, -1000));
    EXPECT_LT(fielders->node->Forward().y, -0.999f) << "straight down";
    fielders->SetBatsmanProCamProps();
    EXPECT_EQ(fielders->node->Position(), Vec3(-3300, 1000, 1000));
    EXPECT_LT(fielders->node->Forward().y, -0.999f);
}

}  // namespace
}  // namespace game
