/*
 * Plays short clips on a figure of a root and one bone, and checks where the bone stands and which
 * events are heard. The fixture's listener notes each event's name together with the bone's
 * position at that moment. The clips move the bone at a steady ten units a second, so the tests
 * can work out the expected position from speed, frame length and blend.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class AnimatorTest : public support::EngineTest {
protected:
    AnimatorTest() {
        animator->onEvent.Add(animator.Get(), [this](const AnimationEvent& event) {
            heard.push_back(event.name);
            // Reading the bone here poses it for the event's own moment, even when the frame runs
            // on beyond it. Entries match those of heard by index.
            heardAt.push_back(bone->Position().x);
        });
    }

    /// Slides the bone from x = `from` to ten further in one second.
    static AnimationClip Slide(std::string name, float from = 0) {
        // x is from + 10t, so a position reads back as the clip's time: 3 means 0.3 s into a clip
        // that starts at 0.
        return {.name = std::move(name),
                .length = 1,
                .tracks = {{.node = "bone", .positions = {{0, {from, 0, 0}}, {1, {from + 10, 0, 0}}}}}};
    }
    void Add(AnimationClip clip) { animator->AddClip(std::make_shared<AnimationClip>(std::move(clip))); }
    void RunOneFrameOf(float seconds) { engine->RunFrame(seconds); }

    Ref<Node> root = Node::Create("root");
    Ref<Node> bone = root->AddChild("bone");
    Ref<Animator> animator = root->Add<Animator>();
    std::vector<std::string> heard;
    std::vector<float> heardAt;
};

TEST_F(AnimatorTest, EachEventFiresOnceAndSeesThePoseOfItsOwnTime) {
    AnimationClip clip = Slide("swing");
    clip.events = {{0, "start"}, {0.3f, "hit"}, {0.3f, "crack"}, {1, "end"}};
    Add(clip);
    // The second pair covers 5 * 0.25 = 1.25 s of clip in one frame, so all four events fall in
    // it; the third moves on by only 0.01 s a frame.
    for (const auto [speed, frame] : {std::pair{1.0f, 0.1f}, {5.0f, 0.25f}, {0.7f, 1.0f / 70}}) {
        heard.clear();
        heardAt.clear();
        frameTime = frame;
        animator->speed = speed;
        animator->Play("swing");
        RunFor(3);
        EXPECT_EQ(heard, (std::vector<std::string>{"start", "hit", "crack", "end"})) << speed;
        EXPECT_EQ(heardAt, (std::vector<float>{0, 3, 3, 10})) << speed;
    }
}

TEST_F(AnimatorTest, ALoopFiresOnEveryLapInEitherDirection) {
    AnimationClip clip = Slide("run");
    clip.loops = true;
    clip.events = {{0.5f, "step"}};
    Add(clip);
    animator->speed = 5;
    animator->Play("run");
    frameTime = 0.25f;
    RunFor(1);
    EXPECT_EQ(heard.size(), 5);
    animator->speed = -1;
    RunFor(2.25f);
    // Going from 5 laps back to 2.75, the clip passes 4.5 and 3.5, which makes two more steps, and
    // stops 0.75 of the way through a lap, at x = 7.5.
    EXPECT_EQ(heard.size(), 7);
    EXPECT_NEAR(bone->Position().x, 7.5f, 0.01f);
}

TEST_F(AnimatorTest, AListenerMayChangeTheSpeedTheClipOrDestroyTheFigure) {
    AnimationClip clip = Slide("swing");
    clip.events = {{0.5f, "hit"}, {0.6f, "late"}};
    Add(clip);
    Add(Slide("other", 100));
    std::function<void()> reaction;
    animator->onEvent.Add(animator.Get(), [&](const AnimationEvent&) { reaction(); });
    const auto hurryPastTheHit = [&] {
        heard.clear();
        animator->speed = 5;
        animator->Play("swing", 0);
        RunOneFrameOf(0.15f);
        EXPECT_EQ(heard, std::vector<std::string>{"hit"});
    };

    reaction = [&] { animator->speed = 1; };
    hurryPastTheHit();
    // The hit comes 0.1 s into the frame; the other 0.05 s run at the new speed of 1, as far as
    // 0.55, short of the late event at 0.6.
    EXPECT_NEAR(bone->Position().x, 5.5f, 0.01f);
    reaction = [&] { animator->Play("other"); };
    hurryPastTheHit();
    // The new clip stands at its first frame: what was left of the old clip's frame is not spent
    // on it.
    EXPECT_EQ(bone->Position().x, 100);
    reaction = [&] { root->Destroy(); };
    hurryPastTheHit();
}

TEST_F(AnimatorTest, PlayLeavesARunningClipAloneAndTheNextFollowsByItself) {
    AnimationClip clip = Slide("first");
    clip.next = "second";
    Add(clip);
    Add(Slide("second", 100));
    frameTime = 0.1f;
    animator->Play("first");
    RunFor(0.5f);
    animator->Play("first");
    RunFor(0.7f);
    EXPECT_EQ(animator->CurrentClip(), "second");
    // 1.2 s have run in all: one for the first clip and 0.2 for the second. Had the repeated Play
    // restarted the first clip, x would be 7.
    EXPECT_NEAR(bone->Position().x, 102, 0.01f);

    RunFor(5);
    EXPECT_EQ(bone->Position().x, 110);
    animator->Play("second");
    EXPECT_EQ(bone->Position().x, 100);

    expectedFaults = 1;
    animator->Play("missing");
    EXPECT_EQ(animator->CurrentClip(), "second");
}

TEST_F(AnimatorTest, ACrossFadeLeavesTheOldPoseGradually) {
    Add(Slide("near"));
    Add(Slide("far", 100));
    animator->BindFlag("isFar", "far", "near");
    animator->blendTime = 0.4f;
    animator->SetBool("isFar", false);
    animator->SetBool("isFar", true);
    EXPECT_EQ(bone->Position().x, 0);
    RunOneFrameOf(0.2f);
    // Halfway through the blend the old pose is still held at 0 and the new clip has reached 102,
    // so the mean is 51. Had the old clip run on to 2, it would be 52.
    EXPECT_NEAR(bone->Position().x, 51, 0.01f);
    RunOneFrameOf(0.2f);
    EXPECT_NEAR(bone->Position().x, 104, 0.01f);
}

TEST_F(AnimatorTest, AStopHoldsThePoseAndTheSameClipThenStartsAfresh) {
    AnimationClip clip = Slide("run");
    clip.loops = true;
    clip.events = {{0.8f, "step"}};
    Add(clip);
    Add(Slide("far", 100));
    frameTime = 0.1f;
    animator->Play("run");
    RunFor(0.5f);
    animator->Stop();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentClip(), "");
    RunFor(2);
    EXPECT_NEAR(bone->Position().x, 5, 0.01f);
    EXPECT_TRUE(heard.empty());

    // The clip that was running no longer goes on: it starts again from its first frame.
    animator->Play("run");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(bone->Position().x, 0);

    // A cross-fade after a stop leaves the held pose.
    RunFor(0.3f);
    animator->Stop();
    animator->CrossFade("far", 0.4f);
    EXPECT_NEAR(bone->Position().x, 3, 0.01f);
    RunOneFrameOf(0.2f);
    EXPECT_GT(bone->Position().x, 3.5f);
    // With no fade x would be 102 by now, so the two bounds prove a mixture without fixing its
    // exact share.
    EXPECT_LT(bone->Position().x, 100);
}

TEST_F(AnimatorTest, RootMotionFollowsTheNodesAxesAndTheGameClock) {
    AnimationClip clip = Slide("run");
    clip.rootMotion = {{0, {0, 0, 0}}, {1, {0, 0, 20}}};
    Add(clip);
    root->SetPose({5, 0, 0}, {0, 90, 0});
    animator->applyRootMotion = true;
    animator->Play("run");
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(root->Position().x, 5);
    animator->realTime = true;
    RunFor(2);
    // With the root turned 90 degrees about y, its own z axis lies along the world's x, so 20
    // forward gives 5 + 20.
    EXPECT_NEAR(root->Position().x, 25, 0.01f);
}

TEST_F(AnimatorTest, BonesArePosedOnlyWhenReadButACameraZoomsUnasked) {
    Add(Slide("slide"));
    Add({.name = "zoom", .length = 1, .tracks = {{.node = "bone", .fieldsOfView = {{0, 60}, {1, 20}}}}});
    int poses = 0;
    animator->adjustPose = [&] { ++poses; };
    animator->Play("slide");
    RunFor(0.5f);
    EXPECT_EQ(poses, 0);
    bone->Position();
    bone->Rotation();
    EXPECT_EQ(poses, 1);

    const Ref<Camera> camera = bone->Add<Camera>();
    animator->SetTrigger("zoom");
    RunOneFrameOf(0.25f);
    // A plain field cannot ask for a pose when it is read, so the animator has to write it during
    // the frame: 60 - 40 * 0.25 = 50.
    EXPECT_NEAR(camera->fieldOfView, 50, 0.01f);
}

}  // namespace
