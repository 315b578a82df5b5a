/*
 * Turns a processor count into a graphics level, and a level into a renderer preset, a fog setting
 * and a stored preference.
 */
#include "game/screens/home/quality_presets.h"

#include <array>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/render/renderer.h"
#include "game/records/data/game_data.h"
#include "services/device.h"

namespace game {
namespace {

/// In the order of the renderer's qualities, lowest first.
constexpr std::array<std::string_view, 3> PRESETS = {"fastest", "fast", "simple"};

}  // namespace

// "Fast" is lowered to "fast" and found at 1.
int QualityPresetIndex(std::string_view name) {
    const std::string lower = base::ToLower(name);
    const auto found = std::ranges::find(PRESETS, lower);
    return found == PRESETS.end() ? -1 : int(found - PRESETS.begin());
}

void UseQualityPreset(std::string_view name) {
    const int index = QualityPresetIndex(name);
    // The index is cast straight to the renderer's enum, so reordering either one breaks the
    // match. An unknown name leaves the quality unchanged.
    if (index >= 0) engine::Renderer::quality = static_cast<engine::Quality>(index);
}

int FirstGraphicsLevel(int processors) {
    if (processors >= 8) return GRAPHICS_HIGH;
    // Five, six and seven processors give medium.
    return processors < 5 ? GRAPHICS_LOW : GRAPHICS_MEDIUM;
}

int ProcessorCount() {
    return services::TheDevice().Info().processors;
}

void ApplyGraphicsLevel(int level) {
    switch (level) {
        case GRAPHICS_HIGH: UseQualityPreset("Simple"); break;
        case GRAPHICS_MEDIUM:
            UseQualityPreset("Fast");
            GameData::fogEnabled = false;
            break;
        default:
            // Any other number is turned into low before it is stored: 7 is saved as 1.
            level = GRAPHICS_LOW;
            GameData::fogEnabled = false;
            UseQualityPreset("Fastest");
    }
    engine::Preferences::SetInt("PREFS_GRAPHICS_LEVEL", level);
}

}  // namespace game
