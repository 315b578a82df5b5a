/*
 * Runs a ball with a body through triggers of several shapes and compares the enter and exit
 * events, written down as one string, with what the geometry demands. The fixture puts the body
 * and the witness on the ball's node; each test then places triggers, moves the ball or a trigger,
 * and lets frames run before it reads the string.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Appends "+name" on entering a trigger and "-name" on leaving, so that one comparison checks
// which events came, how often and in what order.
class Witness final : public Component {
public:
    std::string seen;

private:
    void OnTriggerEnter(Collider& other) override { seen += "+" + other.node->name; }
    void OnTriggerExit(Collider& other) override { seen += "-" + other.node->name; }
};

class PhysicsTest : public support::EngineTest {
protected:
    static Ref<Trigger> NewTrigger(std::string name, Vec3 position, TriggerShape shape) {
        return Node::Create(std::move(name), position)->Add<Trigger>(shape);
    }

    // Declared first, because the body and the witness below are added to this node as the members
    // are built.
    Ref<Node> ball = Node::Create("ball");
    Ref<Body> body = ball->Add<Body>(0.45f);
    Ref<Witness> witness = ball->Add<Witness>();
};

TEST_F(PhysicsTest, AFastBallMeetsEveryThinShapeInOrder) {
    NewTrigger("c", {0.6f, -3, 52.6f}, CapsuleShape{0.2f, Vec3(0), {0, 7, 0}});
    NewTrigger("b", {0, 0, 50.2f}, BoxShape{{2, 2, 0.1f}});
    NewTrigger("wide", {0.7f, 0, 60}, SphereShape{0.2f});
    NewTrigger("deaf", {0, 0, 70}, SphereShape{1})->layerMask = LayerMask(3);
    NewTrigger("m", {3, 0, 80}, SphereShape{1, {3, 0, 0}})->node->SetLocalScale({-1, 1, 1});
    body->isKinematic = false;
    body->useGravity = false;
    // In 0.3 s the ball covers 135, past the last trigger at 80. "wide" is missed by a hair: it
    // lies 0.7 aside, and the two radii make 0.2 + 0.45 = 0.65. The mirrored node brings the
    // centre of "m" from 3 + 3 to 3 - 3 = 0.
    body->velocity = {0, 0, 450};
    RunFor(0.3f);
    EXPECT_EQ(witness->seen, "+b-b+c-c+m-m");
    EXPECT_NEAR(Physics::Raycast({{0, 0, 0}, AXIS_FORWARD}, 100).value().distance, 50.15f, 0.03f);
}

TEST_F(PhysicsTest, TeleportsAreNotSweptAndDeactivationRaisesNoExit) {
    NewTrigger("wall", {0, 0, 10}, BoxShape{Vec3(4)});
    const Ref<Trigger> field = NewTrigger("field", {0, 0, 20}, CylinderShape{3, -1, 1});
    RunFor(0.1f);
    body->Teleport({0, 0, 20});
    RunFor(0.1f);
    field->SetActive(false);
    RunFor(0.1f);
    field->SetActive(true);
    RunFor(0.1f);
    ball->SetActive(false);
    ball->SetPosition({0, 0, 0});
    ball->SetActive(true);
    RunFor(0.1f);
    // No "wall", though the jump from 0 to 20 crosses it, and no "-field" either when the field is
    // switched off or when the ball is.
    EXPECT_EQ(witness->seen, "+field+field");
}

TEST_F(PhysicsTest, ATriggerOnABoneFollowsTheClipThatPosesIt) {
    const Ref<Node> figure = Node::Create("figure");
    const Ref<Node> bat = figure->AddChild("arm")->AddChild("bat");
    bat->Add<Trigger>(SphereShape{0.5f});
    const Ref<Animator> animator = figure->Add<Animator>();
    animator->AddClip(std::make_shared<AnimationClip>(
        AnimationClip{.name = "swing",
                      .length = 1,
                      .tracks = {{.node = "arm", .positions = {{0, Vec3(0)}, {1, {10, 0, 0}}}}}}));
    // The bat touches the ball within 0.5 + 0.45 = 0.95 of it, about x = 4 to 6, midway in a swing
    // from 0 to 10.
    body->Teleport({5, 0, 0});
    animator->Play("swing");
    RunFor(0.4f);
    EXPECT_EQ(witness->seen, "");
    RunFor(0.2f);
    EXPECT_EQ(witness->seen, "+bat");
    RunFor(0.5f);
    EXPECT_EQ(witness->seen, "+bat-bat");
}

TEST_F(PhysicsTest, ADroppedBallBouncesAndComesToRest) {
    int bounces = 0;
    body->Teleport({0, 20, 0});
    body->isKinematic = false;
    body->hitsGround = true;
    body->groundContact.Add(witness.Get(), [&] { ++bounces; });
    RunFor(4);
    EXPECT_EQ(bounces, 3);
    EXPECT_EQ(ball->Position().y, body->radius);
}

}  // namespace
}  // namespace engine
