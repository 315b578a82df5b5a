/*
 * Tests lifecycles, scene loading, searches, routines, timers, poses and tweens, largely by
 * comparing the exact text a component leaves behind. A Probe appends marks to the fixture's diary
 * from its callbacks, coroutines and timers. A test moves time on with RunFrame or RunFor, then
 * Read takes the text and empties the diary, so a comparison covers order as well as content.
 * Nodes without a name write no lifecycle notes, which leaves the routine tests with their own
 * marks alone.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Writes its life into a shared diary, and does what a test tells it to.
class Probe final : public Component {
public:
    explicit Probe(std::string& diary) : diary(diary) {}

    std::function<void()> whenEnabled;

    // Writes the mark at the start and again after the wait, so a mark seen once means the routine
    // was stopped or still waits. The mark is taken by value because the coroutine outlives the
    // call that passed it.
    Routine Steps(std::string mark, Wait (*wait)(float), float seconds) {
        diary += mark;
        co_await wait(seconds);
        diary += mark;
    }
    // Stops itself along with the rest, yet runs on to its next co_await. The routine started
    // after the stop is not caught by it.
    Routine Restart() {
        StopAllRoutines();
        StartRoutine(Steps("n", RealSeconds, 0));
        diary += "!";
        co_await NextFrame();
        diary += "unreached";
    }
    // Chains a routine, a task and a failing routine; the exception from Fail passes through here
    // and skips the last mark.
    Routine Nested(Task<int> task) {
        co_await Steps("i", Seconds, 0.1f);
        diary += std::to_string((co_await task).Result());
        co_await Fail();
        diary += "unreached";
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("meant to fail");
    }
    void Tick() {
        diary += "t";
        // Cancels from within the call on the third mark. The count is the diary's length, so it
        // holds only if nothing else has written there.
        if (diary.size() == 3) CancelInvoke(&Probe::Tick);
    }

private:
    void Note(std::string_view what) {
        if (!node->name.empty()) diary += fmt::format("{}.{} ", node->name, what);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        if (whenEnabled) whenEnabled();
    }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& diary;
};

class SceneTest : public support::EngineTest {
protected:
    // The engine must go first: destroying its nodes can still call OnDestroy, which writes to the
    // diary, a member that dies after this body.
    ~SceneTest() override { engine.reset(); }

    Ref<Probe> NewProbe(std::string name = "") { return Node::Create(std::move(name))->Add<Probe>(diary); }
    std::string Read() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(SceneTest, ALoadCreatesAllBeforeAnyStartsAndLeavesInactiveNodesForLater) {
    Ref<Probe> hidden;
    Scenes::Register("one", [&] {
        NewProbe("a");
        hidden = NewProbe("h");
        hidden->SetActive(false);
        Scenes::LoadAdditive("two");
    });
    Scenes::Register("two", [&] { NewProbe("b"); });
    Scenes::Load("one");
    // Index 0 is "one" again; asking twice before the frame still builds it once.
    Scenes::Load(0);
    EXPECT_EQ(Read(), "");
    RunFrame();
    // Loading comes at the end of a frame, after the updates, so the new nodes start and update
    // only in the second.
    RunFrame();
    EXPECT_EQ(Read(), "a.create a.enable b.create b.enable a.start b.start a.update b.update ");
    EXPECT_EQ(FindAllOfType<Probe>().size(), 2u);

    hidden->SetActive(true);
    hidden->node->KeepAcrossScenes();
    EXPECT_EQ(Read(), "h.create h.enable ");
    Scenes::Load("two");
    RunFrame();
    // The kept node survives, the others go in reverse order of creation, and the new b has not
    // started yet.
    EXPECT_EQ(
        Read(),
        "h.start a.update b.update h.update b.disable b.destroy a.disable a.destroy b.create b.enable ");
    EXPECT_TRUE(hidden);
}

TEST_F(SceneTest, ALoadWithProgressTakesAFewFramesAndAskingAgainChangesNothing) {
    int builds = 0;
    Scenes::Register("menu", [&] { ++builds; });
    Scenes::Register("match", [&] { ++builds; });
    Scenes::LoadWithProgress("match");
    std::vector<float> progress;
    while (Scenes::IsLoading()) {
        progress.push_back(Scenes::Progress());
        // Repeated requests during the load must neither restart it nor queue another, or builds
        // would pass 1.
        Scenes::LoadWithProgress("match");
        Scenes::Load("match");
        RunFrame();
    }
    EXPECT_EQ(builds, 1);
    EXPECT_GT(progress.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(Scenes::CurrentIndex(), 1);

    // An unknown name and an index out of range count as one fault each, and the current scene
    // stays.
    expectedFaults = 2;
    Scenes::Load("moon");
    Scenes::Load(7);
    RunFrame();
    EXPECT_EQ(Scenes::LoadedNames(), std::vector<std::string>{"match"});
}

TEST_F(SceneTest, SearchesSeeActiveNodesOnlyAndMayFindNone) {
    EXPECT_FALSE(FindOfType<Probe>());
    const Ref<Probe> hidden = NewProbe("hidden");
    hidden->node->tag = "Player";
    hidden->SetActive(false);
    const Ref<Node> card = Node::Create("card");
    card->AddChild("title")->AddChild("shadow");
    card->AddChild("shadow")->tag = "Player";
    EXPECT_FALSE(FindOfType<Probe>());
    EXPECT_EQ(FindWithTag("Player"), card->Child(1));
    // The direct child wins over title/shadow, which a depth-first search would meet first.
    EXPECT_EQ(card->Find("shadow"), card->Child(1));
    EXPECT_EQ(card->Find("title/shadow")->Parent(), card->Child(0));
    EXPECT_EQ(hidden->node->TryFind("/nothing"), nullptr);
    EXPECT_THROW(card->Child(2), std::logic_error);
    EXPECT_THROW(card->Find("title/nothing"), std::logic_error);

    hidden->SetActive(true);
    EXPECT_EQ(FindOfType<Probe>(), hidden);
}

TEST_F(SceneTest, APanelMayHideItselfWhileBeingEnabled) {
    const Ref<Probe> panel = NewProbe("p");
    panel->SetActive(false);
    // Drops the notes from creation and the first hiding. Outside a load, these are written at
    // once.
    Read();
    panel->whenEnabled = [&] { panel->SetActive(false); };
    panel->SetActive(true);
    RunFrame();
    EXPECT_EQ(Read(), "p.enable p.disable ");
}

TEST_F(SceneTest, ADestroyedObjectIsAbsentAndItsTimersDieWithIt) {
    const Ref<Probe> probe = NewProbe();
    probe->StartRoutine(probe->Steps("r", Seconds, 0.1f));
    probe->Invoke(&Probe::Tick, 0.1f);
    probe->node->Destroy();
    // The reference turns false at once, without waiting for the frame to end, and using it
    // throws.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Tick(), std::logic_error);
    RunFor(1);
    EXPECT_EQ(Read(), "r");
}

TEST_F(SceneTest, AtScaleZeroOnlyRealTimeAndZeroWaitsGoOn) {
    const Ref<Probe> probe = NewProbe();
    Time::SetScale(0);
    probe->StartRoutine(probe->Steps("g", Seconds, 0.5f));
    probe->StartRoutine(probe->Steps("r", RealSeconds, 0.5f));
    probe->StartRoutine(probe->Steps("z", Seconds, 0));
    // Unlike a routine's zero wait, an invocation with no delay stays put while the scale is zero.
    probe->Invoke("late", 0, [&] { diary += "i"; });
    EXPECT_EQ(Read(), "grz");
    RunFor(1);
    EXPECT_EQ(Read(), "zr");
    Time::SetScale(2);
    // At scale 2 this is 0.4 seconds of game time, short of the 0.5 that "g" waits for; the next
    // 0.06 brings it to 0.52.
    RunFor(0.2f);
    EXPECT_EQ(Read(), "i");
    RunFor(0.06f);
    EXPECT_EQ(Read(), "g");
}

TEST_F(SceneTest, StoppingFromInsideFinishesTheStepAndSparesLaterRoutines) {
    const Ref<Probe> probe = NewProbe();
    const RoutineHandle old = probe->StartRoutine(probe->Steps("o", Seconds, 0.1f));
    probe->StartRoutine(probe->Restart());
    RunFor(1);
    // Stopping a handle whose routine has already ended does nothing.
    old.Stop();
    EXPECT_EQ(Read(), "on!n");
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotInvocations) {
    const Ref<Probe> probe = NewProbe();
    // An empty mark keeps the diary clear for Tick, which counts its length.
    probe->StartRoutine(probe->Steps("", Seconds, 0.1f));
    const RoutineHandle routine = probe->StartRoutine(probe->Fail());
    probe->InvokeRepeating(&Probe::Tick, 0.1f, 0.1f);
    probe->SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    RunFor(1);
    EXPECT_EQ(Read(), "ttt");
    EXPECT_FALSE(probe->IsInvoking(&Probe::Tick));
}

TEST_F(SceneTest, AFailureEndsOnlyItsOwnRoutine) {
    const Ref<Probe> probe = NewProbe();
    const Promise<int> answer;
    probe->StartRoutine(probe->Nested(answer.GetTask()));
    probe->StartRoutine(probe->Steps("s", Seconds, 1));
    RunFor(0.5f);
    answer.Complete(7);
    RunFor(1);
    // Both routines mark their start, "i" returns at 0.1, the answer given at 0.5 adds 7, and "s"
    // ends at 1 despite the failure.
    EXPECT_EQ(Read(), "isi7s");
    expectedFaults = 1;
}

TEST_F(SceneTest, MirroringReachesChildrenAndReparentingKeepsThePose) {
    const Ref<Node> figure = Node::Create("figure", {0, 0, 10});
    figure->SetLocalScale({-1, 1, 1});
    const Ref<Node> hand = figure->AddChild("hand", {2, 1, 0});
    hand->SetLocalRotation(Euler(0, 90, 0));
    const Ref<Node> tip = hand->AddChild("tip", {0, 0, 3});
    // The hand's quarter turn points the tip's 3 along x, giving 2 + 3 = 5 inside the figure; the
    // mirror makes it -5.
    EXPECT_LT(glm::distance(tip->Position(), Vec3(-5, 1, 10)), 1e-4f);
    EXPECT_LT(glm::distance(hand->Forward(), -AXIS_RIGHT), 1e-4f);

    const Ref<Node> other = Node::Create("other");
    other->SetPose({4, 5, 6}, {10, 200, 30});
    hand->SetParent(other);
    EXPECT_LT(glm::distance(tip->Position(), Vec3(-5, 1, 10)), 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(other->Rotation()), Vec3(10, 200, 30)), 1e-2f);
}

TEST_F(SceneTest, TweensWaitRunBySpeedAndStopByNode) {
    const Ref<Node> node = Node::Create("coin");
    float swing = 0;
    TweenMove(node, {10, 0, 0}, {.speed = 20, .delay = 0.5f, .onComplete = [&] { diary += "done"; }});
    TweenValue(node, 0, 1, [&](float value) { swing = value; }, {.time = 0.5f, .loop = Loop::PingPong});
    RunFor(0.7f);
    // After the 0.5 delay, 0.2 seconds at speed 20 make 4. The swing has turned back at 0.5 and
    // lost 0.2 / 0.5, leaving 0.6.
    EXPECT_NEAR(node->Position().x, 4, 0.01f);
    EXPECT_NEAR(swing, 0.6f, 0.01f);
    RunFor(0.4f);
    StopTweens(node);
    RunFor(0.2f);
    EXPECT_EQ(node->Position().x, 10);
    // At 1.1 seconds the swing was 0.1 into its second rise, hence 0.2. Had it not been stopped,
    // it would stand at 0.6 by now.
    EXPECT_NEAR(swing, 0.2f, 0.01f);
    EXPECT_EQ(Read(), "done");
}

}  // namespace
}  // namespace engine
