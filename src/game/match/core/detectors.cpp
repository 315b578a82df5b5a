/*
 * Turns trigger contacts into match events and crease times. The ball detector reports either a
 * hit or a ball that got past, the boundary and body detectors pass on the ball they met, and the
 * crease detector keeps a bit for each batsman part inside it.
 */
#include "game/match/core/detectors.h"

#include "game/match/core/ball.h"

namespace game {
namespace {

// The bit is the tag's place in PART_TAGS: the third tag gives 1 << 2 = 4. Zero means a collider
// on another layer or with an unlisted tag.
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
    if (other.node != ball->node || std::exchange(ballDetected, true)) return;
    detected(*ball);
}

void BallDetector::OnLateUpdate() {
    // A dot product of zero or less puts the ball level with the detector or behind it. This
    // repeats on later frames until watching stops.
    if (watching && !ballDetected && glm::dot(node->Forward(), ball->Position() - node->Position()) <= 0)
        passed(*ball);
}

void Widedetector::OnTriggerEnter(Collider& other) {
    if (const Ref<Ball> ball = other.node->Get<Ball>()) collisionPos = ball->Position();
}

void BodyHitDetector::OnTriggerEnter(Collider& other) {
    if (const Ref<Ball> ball = other.node->Get<Ball>()) hit(*ball, bodyPart, ball->Position());
}

void Boundary::OnTriggerExit(Collider& other) {
    if (const Ref<Ball> ball = other.node->Get<Ball>()) crossed(*ball);
}

void CreaseDetector::OnTriggerEnter(Collider& other) {
    inside |= PartBit(other);
    if (IsBatsmanInside() && !std::exchange(batsmanEnterTimeLogged, true)) batsmanEnterTime = Time::Now();
}

void CreaseDetector::OnTriggerExit(Collider& other) {
    const unsigned part = PartBit(other);
    inside &= ~part;
    if (part == 0 || IsBatsmanInside()) return;
    batsmanExitTime = Time::Now();
    batsmanEnterTimeLogged = false;
}

}  // namespace game
