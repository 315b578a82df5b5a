/*
 * Turns trigger contacts and the ball's position into events and times for the match. The crease
 * keeps a bit for each part of a batsman, and notes when the first comes in and the last goes out.
 * BallDetector and Widedetector hold what they found until Reset, which is due before the next
 * delivery.
 */
#include "game/match/play/core/detectors.h"

#include "game/match/play/core/ball.h"

namespace game {
namespace {

unsigned PartBit(const Collider& other) {
    const auto& tags = CreaseDetector::PART_TAGS;
    const auto tag = std::ranges::find(tags, other.node->tag);
    return (LayerMask(other.node->layer) & CreaseDetector::batsmanLayer) && tag != tags.end()
               ? 1u << (tag - tags.begin())
               : 0;
}

}  // namespace

void BallDetector::Enable(bool enable) {
    watching = enable;
    node->Require<Trigger>()->SetEnabled(enable);
}

bool BallDetector::IsRightBall(Vec3 pitch, Vec3 target) const {
    return node->Require<Trigger>()->WorldBounds().IntersectRay({pitch, target - pitch}).has_value();
}

void BallDetector::OnTriggerEnter(Collider& other) {
    // The node is compared first, so that another collider cannot use up the one report allowed
    // until Reset.
    if (other.node != ball->node || std::exchange(ballDetected, true)) return;
    detected(*ball);
}

void BallDetector::OnLateUpdate() {
    // Zero or less means that the ball is level with the node or behind it. The event repeats each
    // frame while that holds, until Enable(false).
    if (watching && !ballDetected && glm::dot(node->Forward(), ball->Position() - node->Position()) <= 0)
        passed(*ball);
}

void Widedetector::OnTriggerEnter(Collider& other) {
    if (const Ref<Ball> ball = other.node->Get<Ball>()) collisionPos = ball->Position();
}

namespace {

struct HitVolume {
    BodyPart part;
    TriggerShape shape;
};

// In his stance, where the leg side is -x. They leave the stumps open, and the lane down the leg side too.
const HitVolume HIT_VOLUMES[] = {
    {BodyPart::Head, SphereShape{1.3f, {-1.2f, 15, 0.5f}}},
    {BodyPart::Body, CapsuleShape{1.4f, {-4.4f, 9.5f, 0}, {-3, 12.5f, 0}}},
    {BodyPart::Leg, CapsuleShape{1, {-4.4f, 1, 0}, {-4.6f, 7, 0}}},
};

}  // namespace

std::vector<Ref<BodyHitDetector>> AddBodyHitDetectors(Node& batsman) {
    std::vector<Ref<BodyHitDetector>> detectors;
    for (const HitVolume& volume : HIT_VOLUMES) {
        const Ref<Node> part = batsman.AddChild("BodyHitDetector");
        // BodyHitDetector::Enable looks for the Trigger on its own node, so each part needs a
        // separate child.
        part->Add<Trigger>(volume.shape);
        detectors.push_back(part->Add<BodyHitDetector>(volume.part));
    }
    return detectors;
}

void BodyHitDetector::OnTriggerEnter(Collider& other) {
    if (const Ref<Ball> ball = other.node->Get<Ball>()) hit(*ball, bodyPart, ball->Position());
}

void Boundary::OnTriggerExit(Collider& other) {
    if (const Ref<Ball> ball = other.node->Get<Ball>()) crossed(*ball);
}

void CreaseDetector::OnTriggerEnter(Collider& other) {
    inside |= PartBit(other);
    // With the bat already in, a body that follows changes the bits from 2 to 3 but leaves the
    // time alone.
    if (IsBatsmanInside() && !std::exchange(batsmanEnterTimeLogged, true)) batsmanEnterTime = Time::Now();
}

void CreaseDetector::OnTriggerExit(Collider& other) {
    const unsigned part = PartBit(other);
    inside &= ~part;
    // Without the test for 0, a foreign collider leaving an empty crease would set a new exit
    // time.
    if (part == 0 || IsBatsmanInside()) return;
    batsmanExitTime = Time::Now();
    batsmanEnterTimeLogged = false;
}

}  // namespace game
