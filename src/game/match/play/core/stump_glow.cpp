/*
 * Blinks the lights in a set of stumps by toggling each piece on a repeating timer. The controller
 * passes on or off to its pieces, and each piece keeps its own lit state.
 */
#include "game/match/play/core/stump_glow.h"

#include "engine/render/renderers.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr Color GLOW_COLOR = Color::FromHex(0xFF2A1E);

}  // namespace

void StumpGlow::Glow(bool on) {
    // Cancelled first, so that a second on restarts the blink instead of adding another timer.
    CancelInvoke(&StumpGlow::StartGlow);
    if (on) {
        InvokeRepeating(&StumpGlow::StartGlow, 0, GLOW_REPEAT_TIME);
    } else {
        GlowOff();
    }
}

void StumpGlow::StartGlow() {
    if (glowing) {
        GlowOff();
    } else {
        GlowOn();
    }
}

void StumpGlow::GlowOn() {
    LightsOn(true);
    glowing = true;
}

void StumpGlow::GlowOff() {
    LightsOn(false);
    glowing = false;
}

void StumpGlow::LightsOn(bool on) {
    for (Material* material : FindMaterials(*node, "Prop")) {
        material->tint = on ? GLOW_COLOR : colors::WHITE;
        material->glow = on ? 1 : 0;
    }
}

void StumpGlowController::Glow(bool on) {
    if (on && !GameData::stumpLedEnabled) return;
    for (const Ref<StumpGlow>& glow : stumpGlows) glow->Glow(on);
}

// False in the dark half of a blink too, even while the timer runs.
bool StumpGlowController::IsGlowing() const {
    return std::ranges::any_of(stumpGlows, [](const Ref<StumpGlow>& glow) { return glow->IsGlowing(); });
}

}  // namespace game
