// The three graphics levels of the offline screens, and the renderer presets they stand for.
#pragma once

#include <string_view>

namespace game {

inline constexpr int GRAPHICS_LOW = 1, GRAPHICS_MEDIUM = 2, GRAPHICS_HIGH = 3;

/// "Fastest", "Fast" and "Simple", found ignoring case; -1 for any other name.
int QualityPresetIndex(std::string_view name);
/// Sets the renderer's quality to the preset, if there is one. The last screen to set it wins.
void UseQualityPreset(std::string_view name);

/// What a device of so many processors starts with: high from 8, low below 5, medium between.
int FirstGraphicsLevel(int processors);
/// The processors of this device.
int ProcessorCount();

/// Applies a level as the graphics buttons do: the preset, fog off below high, and the stored level.
void ApplyGraphicsLevel(int level);

}  // namespace game
