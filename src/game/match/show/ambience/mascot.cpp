/*
 * Builds the mascot and poses him afresh each frame from the time since he was activated. Create
 * leaves him inactive; activating his node sets the clock, and every later frame hands the elapsed
 * time to Pose. Pose keeps nothing between calls, so a slow frame skips part of the dance but
 * cannot make it drift.
 */
#include "game/match/show/ambience/mascot.h"

#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"

namespace game {
namespace {

// The model's own height; Create scales it by 190 / 100 = 1.9.
constexpr float MODEL_HEIGHT = 100;
constexpr float BEATS_A_SECOND = 2;

// He rises, dances from foot to foot, spins, signals the six with both arms, and sinks.
constexpr float RISEN = 0.7f;
constexpr float SPIN_START = 3.2f;
constexpr float SPIN_END = 4.2f;
constexpr float SINK_START = 7.5f;

}  // namespace

// Speed and gravity grow with the size, so larger paper flies in proportion: at 2.6 it leaves at
// 234 to 572.
void AddConfetti(Node& node, float size) {
    constexpr float PIECES_A_SECOND = 45;
    node.Add<ParticleSystem>(
        ParticleStyle{.blend = Blend::Alpha,
                      .colors = {Color::FromHex(0xFFD84A), Color::FromHex(0x3FA9FF), Color::FromHex(0xFF6257),
                                 Color::FromHex(0x5BE049), colors::WHITE},
                      .size = size,
                      .lifetime = {2.5f, 4},
                      .speed = Vec2(90, 220) * size,
                      .spread = 32,
                      .gravity = 34 * size,
                      .drag = 1.8f,
                      .streak = 0.035f},
        PIECES_A_SECOND);
}

Ref<Mascot> Mascot::Create(Vec3 place) {
    constexpr float CONFETTI_SIZE = 2.6f;
    const Ref<Node> node = Node::Create("Mascot", place);
    node->SetActive(false);
    node->LookAt(Vec3(0));
    Instantiate("grounds/mascot", node)->SetLocalScale(Vec3(HEIGHT / MODEL_HEIGHT));
    for (float side : {-1.0f, 1.0f})
        AddConfetti(*node->AddChild("Confetti", {side * HEIGHT * 0.7f, 0, 0}), CONFETTI_SIZE);
    return node->Add<Mascot>();
}

Mascot::Mascot() = default;

void Mascot::OnEnable() {
    startTime = Time::RealNow();
    // Puts him underground at once, so that no pose left from an earlier dance is seen.
    Pose(0);
}

void Mascot::OnUpdate() {
    Pose(Time::RealNow() - startTime);
}

void Mascot::Pose(float time) {
    // One full sway takes a second, and `hop`, its absolute value, peaks twice in that time, once
    // over each foot.
    const float sway = std::sin(time * BEATS_A_SECOND * PI);
    const float hop = std::abs(sway);
    const float spin = Eased(Ease::InOutQuad, InverseLerp(SPIN_START, SPIN_END, time));
    // From 0 to 1 as he rises and back to 0 at DANCE_TIME. The Back easings overshoot, so he pops
    // up a little too far and lifts slightly before he sinks.
    const float shown = Eased(Ease::OutBack, InverseLerp(0, RISEN, time)) -
                        Eased(Ease::InBack, InverseLerp(SINK_START, DANCE_TIME, time));
    const float leap = std::sin(spin * PI) * 0.18f + hop * Lerp(0.04f, 0.09f, spin);

    // With `shown` at 0 he is a whole height, 190, below his place; at 1 only the leap lifts him.
    model->SetLocalPosition(AXIS_UP * HEIGHT * (shown - 1 + leap));
    model->SetLocalRotation(Euler(0, 360 * spin + 14 * sway * (1 - spin), 0));
    body->SetLocalRotation(Euler(-4 * hop, 0, 9 * sway));
    head->SetLocalRotation(Euler(12 - 12 * hop, 10 * sway, -13 * sway));
    tail->SetLocalRotation(Euler(0, 40 * sway, 0));
    // Before the spin the arms swing unequally: at full sway the left is at 140 and the right at
    // 70. As `spin` reaches 1 both come to the same 142 to 154, the raised signal.
    leftArm->SetLocalRotation(Euler(-15, 0, -Lerp(85 + 55 * sway, 142 + 12 * hop, spin)));
    rightArm->SetLocalRotation(Euler(-15, 0, Lerp(105 - 35 * sway, 142 + 12 * hop, spin)));
    // Only a positive sway lifts this leg, and only a negative one the other, so one foot stays
    // down.
    leftLeg->SetLocalRotation(Euler(-35 * std::max(0.0f, sway), 0, -8 - 10 * hop * spin));
    rightLeg->SetLocalRotation(Euler(35 * std::min(0.0f, sway), 0, 8 + 10 * hop * spin));
}

}  // namespace game
