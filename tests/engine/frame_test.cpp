// The order of a frame, the two clocks, and the timers that components keep.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Writes what happens to it into a shared diary; a mark repeated at once is written only once.
class Diarist final : public Component {
public:
    explicit Diarist(std::string& diary) : diary(diary) {}

    // When two diarists mark the same stage in turn, one word is left, so the diary tells the
    // order of the stages and not how many components went through them.
    void Mark(std::string_view what) {
        if (!diary.ends_with(fmt::format("{} ", what))) diary += fmt::format("{} ", what);
    }

    Routine NextFrameThenFrameEnd() {
        co_await NextFrame();
        Mark("routine");
        co_await EndOfFrame();
        Mark("frame-end");
    }
    // Both parameters are taken by value because a coroutine keeps its own copies of such
    // parameters; a reference to a temporary would dangle once the routine was suspended.
    Routine After(Wait wait, std::string mark) {
        co_await wait;
        Mark(mark);
    }
    Routine AwaitOther(RoutineHandle other) {
        co_await other;
        Mark("joined");
    }

    std::function<void()> whenUpdated;
    /// Leaves the stages of each frame out of the diary.
    bool quiet = false;

private:
    void MarkStage(std::string_view what) {
        if (!quiet) Mark(what);
    }
    void OnStart() override { MarkStage(node->name + ".start"); }
    void OnFixedUpdate() override { MarkStage("fixed"); }
    void OnUpdate() override {
        MarkStage(node->name + ".update");
        // The callback is taken out before it is called, so it runs for one update only and may
        // itself set another.
        if (whenUpdated) std::exchange(whenUpdated, {})();
    }
    void OnLateUpdate() override { MarkStage("late"); }
    void OnTriggerEnter(Collider& /*other*/) override { Mark("trigger"); }

    std::string& diary;
};

class FrameTest : public support::EngineTest {
protected:
    FrameTest() {
        // Ten fixed steps a second of frames of the same length, so that each frame holds exactly one.
        frameTime = Time::FIXED_STEP;
    }
    // The diary belongs to this class and would be destroyed before the base's engine, while
    // components still hold a reference to it. Resetting the engine here ends them first.
    ~FrameTest() override { engine.reset(); }

    Ref<Diarist> NewDiarist(std::string name) { return Node::Create(std::move(name))->Add<Diarist>(diary); }
    // Empties the diary as well, so each expectation covers only what was written since the last
    // read.
    std::string Read() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(FrameTest, EachStageOfAFrameComesInItsPlace) {
    const Ref<Diarist> ball = NewDiarist("ball");
    const Ref<Body> body = ball->node->Add<Body>(0.45f);
    Node::Create("stump", {0, 0, 5})->Add<Trigger>(SphereShape{0.5f});

    const Ref<Animator> animator = ball->node->Add<Animator>();
    animator->AddClip(std::make_shared<AnimationClip>(
        AnimationClip{.name = "swing", .length = 1, .events = {{0.005f, "hit"}}}));
    animator->onEvent.Add(ball.Get(), [&](const AnimationEvent&) { ball->Mark("event"); });
    Scenes::Register("next", [&] { NewDiarist("loaded"); });
    // This frame gets the ball's start out of the way, so that the diary of the next one holds
    // only what is asked for below.
    RunFrame();
    Read();

    // All of these are asked for now, and each answers in its own stage of the next frame.
    body->Teleport({0, 0, 5});
    ball->StartRoutine(ball->NextFrameThenFrameEnd());
    ball->Invoke("call", 0, [&] { ball->Mark("invoke"); });
    bool tweened = false;
    TweenValue(ball->node, 0, 1,
               [&](float) {
                   // Only the first call is marked. Had it come as soon as the tween was made, the
                   // Read before the frame would have thrown the mark away.
                   if (!std::exchange(tweened, true)) ball->Mark("tween");
               },
               {});
    animator->Play("swing");
    Scenes::Load("next");
    Read();
    engine->RunFrame(frameTime, [&] { ball->Mark("draw"); });
    EXPECT_EQ(Read(), "fixed trigger ball.update routine invoke tween event late draw frame-end ");
    RunFrame();
    // The load waited for the frame after the one that asked for it. The ball's update is missing
    // because its scene has gone, and the new diarist starts before the fixed step.
    EXPECT_EQ(Read(), "loaded.start fixed loaded.update late ");
}

TEST_F(FrameTest, AComponentMadeMidFrameStartsBeforeItsFirstUpdate) {
    const Ref<Diarist> first = NewDiarist("first");
    RunFrame();
    first->whenUpdated = [&] { NewDiarist("new"); };
    Read();
    RunFrame();
    RunFrame();
    // Made during an update, the new diarist starts in that same frame but has to wait for the
    // next one to be updated.
    EXPECT_EQ(Read(), "fixed first.update new.start late fixed first.update new.update late ");
}

TEST_F(FrameTest, AtScaleZeroGameTimeStandsStillAndEverythingElseGoesOn) {
    const Ref<Diarist> clock = NewDiarist("clock");
    const Ref<Animator> animator = clock->node->Add<Animator>();
    const Ref<Node> hand = clock->node->AddChild("hand");
    animator->AddClip(std::make_shared<AnimationClip>(
        AnimationClip{.name = "tick",
                      .length = 1,
                      .tracks = {{.node = "hand", .positions = {{0, Vec3(0)}, {1, {10, 0, 0}}}}}}));
    animator->Play("tick");
    float scaled = 0;
    float unscaled = 0;
    TweenValue(clock->node, 0, 1, [&](float value) { scaled = value; }, {});
    TweenValue(clock->node, 0, 1, [&](float value) { unscaled = value; }, {.realTime = true});
    clock->StartRoutine(clock->After(Seconds(-1), "zero"));
    Time::SetScale(0);
    clock->Invoke("call", 0, [&] { clock->Mark("invoke"); });
    Read();

    RunFrame();
    // No fixed step runs while game time stands still. The routine's wait of -1 s is over at once,
    // yet the invocation with no delay holds back until time moves again.
    EXPECT_EQ(Read(), "clock.start clock.update zero late ");
    RunFor(0.5f);
    std::string updates;
    // Half a second at 0.01 s a frame makes 50 frames.
    for (int frame = 0; frame < 50; ++frame) updates += "clock.update late ";
    EXPECT_EQ(Read(), updates);
    EXPECT_EQ(hand->Position().x, 0);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 0.02f);
    EXPECT_EQ(Time::Now(), 0);

    Time::SetScale(1);
    RunFrame();
    EXPECT_EQ(Read(), "fixed clock.update invoke late ");
    EXPECT_GT(hand->Position().x, 0);
}

TEST_F(FrameTest, ARoutineWaitsForAConditionAnotherRoutineOrATask) {
    const Ref<Diarist> diarist = NewDiarist("d");
    diarist->quiet = true;
    bool ready = true;
    diarist->StartRoutine(diarist->After(Until([&] { return ready; }), "now"));
    // No frame has run yet: a condition that already holds lets the routine go straight on inside
    // StartRoutine.
    EXPECT_EQ(Read(), "now ");
    // An empty handle counts as a finished routine, so the one awaiting it ends before its own
    // handle is returned.
    EXPECT_FALSE(diarist->StartRoutine(diarist->AwaitOther(RoutineHandle())).IsRunning());
    EXPECT_EQ(Read(), "joined ");

    ready = false;
    diarist->StartRoutine(diarist->After(Until([&] { return ready; }), "ready"));
    const RoutineHandle slow = diarist->StartRoutine(diarist->After(Seconds(0.5f), "slow"));
    diarist->StartRoutine(diarist->AwaitOther(slow));
    RunFor(0.2f);
    EXPECT_EQ(Read(), "");
    ready = true;
    RunFor(0.5f);
    // At 0.7 s the 0.5 s wait is over too, and the routine that awaited it goes on right after it.
    EXPECT_EQ(Read(), "ready slow joined ");

    EXPECT_FALSE(slow.IsRunning());
    // Stopping a finished routine, or a handle that never had one, has to do nothing; the test
    // only needs to get past these calls.
    slow.Stop();
    RoutineHandle().Stop();
}

TEST_F(FrameTest, InvocationsShareANameAndOutliveStopAllRoutines) {
    const Ref<Diarist> diarist = NewDiarist("d");
    int calls = 0;
    int repeats = 0;
    diarist->Invoke("twice", 0.1f, [&] { ++calls; });
    diarist->Invoke("twice", 0.2f, [&] { ++calls; });
    diarist->InvokeRepeating("beat", 0, 0.1f, [&] {
        // Cancels from inside its own callback, on the third beat; left alone it would go on for
        // the whole second.
        if (++repeats == 3) diarist->CancelInvoke("beat");
    });
    diarist->StopAllRoutines();
    RunFor(1);
    // The second invocation was added beside the first of the same name and did not replace it,
    // and StopAllRoutines touched neither.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(diarist->IsInvoking("beat"));

    diarist->Invoke("twice", 0.1f, [&] { ++calls; });
    diarist->Invoke("twice", 0.2f, [&] { ++calls; });
    EXPECT_TRUE(diarist->IsInvoking("twice"));
    diarist->CancelInvoke("twice");
    RunFor(1);
    // One cancel dropped both invocations of that name, so the count stays where it was.
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameTest, EasingsStartAndEndInPlaceAndOvershootWhereTheyShould) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The two Back cases mirror each other: InBack
    // dips 0.0641 below 0 at 0.25, and OutBack rises as far above 1 at 0.75.
    for (const Case& c : {Case{Ease::Linear, 0.25f, 0.25f},
                          {Ease::OutQuad, 0.25f, 0.4375f},
                          {Ease::InBack, 0.25f, -0.0641f},
                          {Ease::OutBack, 0.75f, 1.0641f},
                          {Ease::OutElastic, 0.1f, 1.25f}}) {
        EXPECT_EQ(Eased(c.ease, 0), 0);
        EXPECT_EQ(Eased(c.ease, 1), 1);
        EXPECT_NEAR(Eased(c.ease, c.t), c.expected, 1e-3f) << static_cast<int>(c.ease);
    }
}

TEST_F(FrameTest, SeveralTweensShareANodeAndAScaleTweenStartsAfterItsDelay) {
    const Ref<Node> button = Node::Create("button");
    TweenScale(button, Vec3(2), {.time = 0.5f, .delay = 0.2f});
    TweenMove(button, {0, 10, 0}, {.time = 1});
    RunFor(0.2f);
    EXPECT_EQ(button->LocalScale(), Vec3(1));
    EXPECT_NEAR(button->LocalPosition().y, 2, 0.02f);
    RunFor(0.25f);
    // 0.45 s have passed, 0.2 of them the delay, so 0.25 of the tween's 0.5 s are done and the
    // scale is halfway from 1 to 2.
    EXPECT_NEAR(button->LocalScale().x, 1.5f, 0.03f);
    button->SetActive(false);
    RunFor(1);
    // An inactive node's tween is paused, neither dropped nor finished: a whole second passes and
    // the scale stays halfway.
    EXPECT_NEAR(button->LocalScale().x, 1.5f, 0.03f);
    button->SetActive(true);
    RunFor(1);
    EXPECT_EQ(button->LocalScale(), Vec3(2));
    // The move had 0.55 s left when the button was hidden, and finishes within the second after
    // its return.
    EXPECT_EQ(button->LocalPosition().y, 10);
}

}  // namespace
}  // namespace engine
