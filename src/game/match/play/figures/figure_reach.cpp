// A shot is keyed for one ball; this bends it to the ball that is really coming. The batsman goes most of the
// way with his feet, sinks to a low ball, and does the rest with his arms and the angle of the bat.
#include "engine/animation/animator.h"
#include "engine/animation/limb.h"
#include "game/match/play/figures/figure.h"

namespace game {
namespace {

constexpr float FURTHEST_REACH = 10;
constexpr float FEET_SHARE = 0.8f;
constexpr float KNEES_SHARE = 0.35f;
constexpr float LOWEST_HIPS = 5.2f;
/// He has moved by this share of the time to the strike, and his arms let go this long after it.
constexpr float FEET_ARRIVE = 0.8f;
constexpr float LETTING_GO_TIME = 0.35f;
/// A straight arm is a little shorter than its bones, or the elbow would snap.
constexpr float STRETCH = 0.99f;
constexpr int SETTLING_ROUNDS = 4;

/// A pose in the figure's own space, where nothing is mirrored.
struct Placement {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;

    Placement operator*(const Placement& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
};

Placement PlacementOf(Ref<Node> bone, Ref<Node> body) {
    if (bone == body) return {};
    return PlacementOf(bone->Parent(), body) * Placement{bone->LocalPosition(), bone->LocalRotation()};
}

/// An arm or a leg, known by its hand or foot.
class Limb {
public:
    Limb(Ref<Node> tip, Ref<Node> body)
        : tip(tip), lower(tip->Parent()), upper(lower->Parent()), body(body) {}

    Placement Tip() const { return PlacementOf(tip, body); }
    Vec3 Root() const { return PlacementOf(upper, body).position; }
    float Length() const { return glm::length(lower->LocalPosition()) + glm::length(tip->LocalPosition()); }

    /// The joint goes on bending the way it did. `pole` is the side it sticks out on, in the upper bone's
    /// axes.
    void PlaceTip(const Placement& target, Vec3 pole) const {
        const Placement root = PlacementOf(upper, body);
        const LimbJoints joints =
            SolveLimb(root.position, target.position, root.rotation * pole,
                      glm::length(lower->LocalPosition()), glm::length(tip->LocalPosition()));
        Aim(upper, lower, joints.middle);
        Aim(lower, tip, joints.end);
        Turn(tip, target.rotation);
    }

private:
    void Turn(Ref<Node> bone, Quat rotation) const {
        bone->SetLocalRotation(glm::conjugate(PlacementOf(bone->Parent(), body).rotation) * rotation);
    }
    void Aim(Ref<Node> bone, Ref<Node> child, Vec3 point) const {
        const Placement now = PlacementOf(bone, body);
        Turn(bone, ShortestArc(now.rotation * child->LocalPosition(), point - now.position) * now.rotation);
    }

    Ref<Node> tip, lower, upper, body;
};

void SinkOnKnees(const Figure& figure, Ref<Node> body, float depth) {
    const Ref<Node> hips = figure.Bone("hips");
    const Limb legs[] = {{figure.Bone("foot_l"), body}, {figure.Bone("foot_r"), body}};
    const Placement feet[] = {legs[0].Tip(), legs[1].Tip()};
    const float room = std::max(0.0f, hips->LocalPosition().y - LOWEST_HIPS);
    hips->SetLocalPosition(hips->LocalPosition() - AXIS_UP * std::min(depth, room));
    for (int side = 0; side < 2; ++side) legs[side].PlaceTip(feet[side], AXIS_FORWARD);
}

/// Hands and bat move as one piece: as far as the arms allow, and then it pivots about the hands.
void SwingBatTo(const Figure& figure, Ref<Node> body, Vec3 target) {
    const Limb arms[] = {{figure.Bone("hand_l"), body}, {figure.Bone("hand_r"), body}};
    const Placement hands[] = {arms[0].Tip(), arms[1].Tip()};
    const Vec3 handle = PlacementOf(figure.Bone("bat"), body).position;
    const Vec3 middle = PlacementOf(figure.Bone("bat_middle"), body).position;

    Placement move;
    for (int round = 0; round < SETTLING_ROUNDS; ++round) {
        const Vec3 pivot = (move * Placement{handle}).position;
        if (round > 0) {
            const Quat turn = ShortestArc(move.rotation * (middle - handle), target - pivot);
            move = Placement{pivot, turn} * Placement{-pivot} * move;
        }
        move.position += target - (move * Placement{middle}).position;
        for (const int side : {1, 0, 1, 0}) {
            const Vec3 wrist = (move * hands[side]).position;
            const Vec3 shoulder = arms[side].Root();
            const float span =
                std::max(arms[side].Length() * STRETCH, glm::distance(shoulder, hands[side].position));
            move.position += KeepWithin(wrist, shoulder, span) - wrist;
        }
    }
    for (int side = 0; side < 2; ++side) arms[side].PlaceTip(move * hands[side], -AXIS_FORWARD);
}

}  // namespace

void Figure::ReachFor(Vec3 point) {
    reach = node->InverseTransformPoint(point);
}

void Figure::BendShot() {
    const AnimationEvent* strike = reach ? animator->Clip()->FindEvent(CONTACT_EVENT) : nullptr;
    if (!strike) return;

    const float time = animator->ClipTime();
    const Vec3 gap = KeepWithin(*reach, strike->point, FURTHEST_REACH) - strike->point;
    const Vec3 step = WithY(gap, 0) * FEET_SHARE;
    const Vec3 stepped = step * glm::smoothstep(0.0f, strike->time * FEET_ARRIVE, time);
    for (const Ref<Node>& root : {Bone("hips"), Bone("ground")}) {
        root->SetLocalPosition(root->LocalPosition() + stepped);
    }

    const float stretch = glm::smoothstep(0.0f, strike->time, time) -
                          glm::smoothstep(strike->time, strike->time + LETTING_GO_TIME, time);
    if (stretch <= 0) return;
    const Vec3 target = PlacementOf(Bone("bat_middle"), body).position + (gap - step) * stretch;
    if (gap.y < 0) SinkOnKnees(*this, body, -gap.y * KNEES_SHARE * stretch);
    SwingBatTo(*this, body, target);
}

}  // namespace game
