// The top view's pan and zoom, and its flights in from and back to another camera.
#include "game/match/show/cameras/pan_zoom_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "game/match/show/cameras/debug_cameras.h"
#include "game/match/show/cameras/fielding_profile_camera.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Touch = PanZoomCamera::Touch;
using Phase = Touch::Phase;

// A camera 1000 up with its own pan and zoom. The lens is set to 60 before Initialize, and that
// starting value is the widest a pinch may return to.
class PanZoom : public support::EngineTest {
protected:
    PanZoom() {
        const Ref<Node> node = Node::Create("Top", {0, 1000, 0});
        camera = node->Add<Camera>();
        camera->fieldOfView = 60;
        panZoom = node->Add<PanZoomCamera>();
        panZoom->Initialize();
        // The bounds are static and outlive a test, so each test starts by closing them to zero.
        PanZoomCamera::BoundsX = PanZoomCamera::BoundsZ = {0, 0};
    }
    // Two fingers on one level, the given number of pixels apart, both already moving, so no Began
    // phase announces the pinch.
    void Pinch(float apart) {
        const Touch fingers[] = {{0, {900, 500}, Phase::Moved}, {1, {900 + apart, 500}, Phase::Moved}};
        panZoom->HandleTouch(fingers);
    }

    Ref<Camera> camera;
    Ref<PanZoomCamera> panZoom;
};

TEST_F(PanZoom, APinchNarrowsTheViewAndWidensWhereItMaySlide) {
    Pinch(100);
    EXPECT_EQ(camera->fieldOfView, 60) << "the first frame of a pinch only notes where the fingers are";
    Pinch(200);
    // Spreading the fingers by 100 pixels takes 10 degrees off the lens, a tenth of a degree per
    // pixel.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
    // The bounds began at zero, so this room to slide comes from the narrower lens alone.
    EXPECT_NEAR(PanZoomCamera::BoundsX.min, -115.6f, 0.01f);
    EXPECT_NEAR(PanZoomCamera::BoundsX.max, 117, 0.01f);
    // At the same rate 4800 more pixels would take off 480 degrees, so the limit of 10 has to
    // hold.
    Pinch(5000);
    EXPECT_EQ(camera->fieldOfView, 10) << "no narrower than its narrowest";
    Pinch(0);
    EXPECT_EQ(camera->fieldOfView, 60) << "nor wider than it started";
}

TEST_F(PanZoom, OneFingerSlidesTheViewTheOtherWayWithinTheBounds) {
    PanZoomCamera::BoundsX = {-500, 500};
    PanZoomCamera::BoundsZ = {-500, 500};
    const Touch began[] = {{3, {960, 540}, Phase::Began}};
    panZoom->HandleTouch(began);
    // 192 of 1920 pixels is a tenth of the width. The finger goes right and the camera goes left,
    // from 0 to -50.
    const Touch moved[] = {{3, {960 + 192, 540}, Phase::Moved}};
    panZoom->HandleTouch(moved);
    EXPECT_NEAR(camera->node->Position().x, -50, 0.01f) << "a tenth of the width is a tenth of 500";
    const Touch stranger[] = {{4, {0, 0}, Phase::Moved}};
    panZoom->HandleTouch(stranger);
    EXPECT_NEAR(camera->node->Position().x, -50, 0.01f) << "only the finger that began the pan moves it";
    // A drag this long would carry the camera far past 500, so it must stop at the bound, and its
    // height must not change.
    const Touch far[] = {{3, {-20000, 540}, Phase::Moved}};
    panZoom->HandleTouch(far);
    EXPECT_EQ(camera->node->Position().x, 500);
    EXPECT_EQ(camera->node->Position().y, 1000);
}

TEST_F(PanZoom, TheWheelZoomsAndAStillWheelDoesNothing) {
    // A frame with no wheel input comes first, to show that the component alone does not change
    // the lens.
    RunFrame();
    EXPECT_EQ(camera->fieldOfView, 60);
    Input::FeedWheel({0, 5});
    RunFrame();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 55);
}

TEST_F(PanZoom, TheTopViewFliesInAndBackAndLeavesTheLensWhereTheEasingDid) {
    const Ref<Node> cameras = Node::Create("Cameras");
    const Ref<FieldingProfileCamera> top = FieldingProfileCamera::Create(cameras);
    top->SetActive(true);
    const Ref<Camera> bowlerView = Node::Create("Bowler", {0, 35, -320})->Add<Camera>();
    bowlerView->fieldOfView = 10;

    top->TakeCamera(*bowlerView);
    // Taking over puts the top camera where the other one stands at once, so the flight starts
    // without a jump.
    EXPECT_EQ(top->GetCamera()->node->Position(), bowlerView->node->Position());
    // At 60 frames a second the count of frames reads as time: 60 frames are one second. The cap
    // of 200 ends the loop if the flight never does.
    frameTime = 1.0f / 60;
    int frames = 0;
    while (top->IsFlying() && frames < 200) {
        RunFrame();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 6) << "about a second";
    EXPECT_EQ(top->GetCamera()->node->Position(), Vec3(0, 1000, 0));
    EXPECT_TRUE(top->GetPanZoomCamera().IsEnabled()) << "the player may pan once it has arrived";
    // The easing ends close to 76 but not on it, and the arrival must not correct the rest.
    EXPECT_GT(std::abs(top->GetCamera()->fieldOfView - 76), 0.0001f) << "the lens is not snapped";

    bool arrived = false;
    // Panning must be off again once the view has been handed back, or a touch could still move
    // this camera.
    top->LeaveCamera(*bowlerView, [&] { arrived = true; });
    EXPECT_TRUE(RunUntil([&] { return arrived; }, 3));
    EXPECT_FALSE(top->GetPanZoomCamera().IsEnabled());
}

TEST_F(PanZoom, TheFireButtonsPushTheMainCameraAFixedStepAFrame) {
    Node::Create("Tool")->Add<Cam>();
    const Vec3 start = camera->node->Position();
    Input::FeedKey(Key::Control, true);
    RunFrame();
    RunFrame();
    // Two frames with Control held make two steps; the frame with Shift below takes one back, and
    // a frame with neither key leaves the camera still.
    EXPECT_EQ(camera->node->Position(), start + Vec3(0, 0, 2 * Cam::STEP));
    Input::FeedKey(Key::Control, false);
    Input::FeedKey(Key::Shift, true);
    RunFrame();
    EXPECT_EQ(camera->node->Position(), start + Vec3(0, 0, Cam::STEP));
    Input::FeedKey(Key::Shift, false);
    RunFrame();
    EXPECT_EQ(camera->node->Position(), start + Vec3(0, 0, Cam::STEP));
}

TEST_F(PanZoom, TheFocusSliderSetsWhereTheMainCameraIsSharp) {
    const Ref<Sliders> sliders = Node::Create("Tool")->Add<Sliders>();
    const Ref<Node> focus = Node::Create("focus");
    focus->Add<Widget>();
    const Ref<Slider> slider = focus->Add<Slider>();
    slider->SetRange(0, 500);
    slider->SetValue(240);
    // The component has its camera only after a frame has run, and Focus is called only once that
    // is confirmed.
    RunFrame();
    ASSERT_EQ(sliders->fmDof, camera);
    sliders->Focus(*slider);
    EXPECT_TRUE(camera->depthOfField.enabled);
    EXPECT_EQ(camera->depthOfField.focus, 240);
}

}  // namespace
}  // namespace game
