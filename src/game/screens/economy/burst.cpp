/*
 * Draws the flourish as a pure function of one progress value from 0 to 1, so no state is carried
 * from frame to frame. Play sets the colours and starts a tween that feeds Show. OnDisable stops
 * it and draws progress 1, where every part is fully transparent.
 */
#include "game/screens/economy/burst.h"

#include "engine/scene/tween.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float BURST_TIME = 0.9f;
constexpr float PUNCH_TIME = 0.35f;
constexpr float SPARK_START = 190, NEAREST_SPARK = 380, FARTHEST_SPARK = 720;
constexpr float SPARK_FALL = 90;
constexpr float SPARK_SPIN = 200;
/// Stepping by this spreads any number of values evenly, and leaves the game's random draws alone.
constexpr float GOLDEN_RATIO = 0.618034f;

}  // namespace

REGISTER_CONTROLLER(Burst);

void Burst::Play(Color color) {
    flash->image->color = ring->image->color = color;
    for (size_t i = 0; i < sparks.size(); ++i) sparks[i]->image->color = i % 2 ? color : colors::WHITE;
    StopTweens(node);
    TweenValue(node, 0, 1, [this](float progress) { Show(progress); }, {.time = BURST_TIME});
}

void Burst::OnDisable() {
    StopTweens(node);
    Show(1);
}

void Burst::Show(float progress) {
    const float spread = Eased(Ease::OutCubic, progress);
    // The flash is gone at progress 0.4 (0.36 s) and the ring at 0.625 (about 0.56 s), while the
    // sparks stay opaque up to 0.5 and fade out by 1.
    flash->alpha = 1 - Clamp01(progress * 2.5f);
    flash->node->SetLocalScale(Vec3(0.7f + spread));
    ring->alpha = 1 - Clamp01(progress * 1.6f);
    ring->node->SetLocalScale(Vec3(0.3f + spread * 1.2f));

    for (float turn = 0, variety = 0; const Ref<Widget>&spark : sparks) {
        turn += 2 * PI / static_cast<float>(sparks.size());
        // Runs 0.618, 0.236, 0.854 and so on, from the same start in each frame, so a spark keeps
        // its own reach and size throughout.
        variety = std::fmod(variety + GOLDEN_RATIO, 1.0f);
        const float reach = Lerp(SPARK_START, Lerp(NEAREST_SPARK, FARTHEST_SPARK, variety), spread);
        spark->alpha = Clamp01(2 - 2 * progress);
        spark->node->SetLocalPosition(
            {std::cos(turn) * reach, std::sin(turn) * reach - SPARK_FALL * progress * progress, 0});
        spark->node->SetLocalRotation(Euler(0, 0, SPARK_SPIN * progress));
        spark->node->SetLocalScale(Vec3((1.5f - variety) * (1 - progress * progress)));
    }
}

void Punch(Ref<Node> node, float from) {
    StopTweens(node);
    node->SetLocalScale(Vec3(from));
    TweenScale(node, Vec3(1), {.time = PUNCH_TIME, .ease = Ease::OutBack});
}

}  // namespace game
