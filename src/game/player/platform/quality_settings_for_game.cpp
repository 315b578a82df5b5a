/*
 * Turns the device's memory into a graphics level, and the level into the shared switches in
 * GameData and the renderer's quality. On start a stored 0 means that no level was chosen yet, so
 * one is worked out from memory and also kept as the ceiling for the settings page. A level takes
 * effect through SetPropertiesBasedOnRAM, which stores it as well.
 */
#include "game/player/platform/quality_settings_for_game.h"

#include "engine/host/preferences.h"
#include "engine/render/renderer.h"
#include "game/records/data/game_data.h"
#include "services/device.h"

namespace game {
namespace {

using Graphics = QualitySettingsForGame;

/// What holds for anything below a limit; the last row has none.
template <class T, size_t N>
T LookUp(const std::pair<int, T> (&rows)[N], int value) {
    // The search skips the last row, so finding nothing yields that row. Limits must rise: 3300 is
    // not below 3300 but is below 5100, which makes it HIGH.
    return std::ranges::find_if(rows, rows + N - 1, [&](const auto& row) { return value < row.first; })
        ->second;
}

int SystemMemory() {
    return services::TheDevice().Info().memoryMegabytes;
}

}  // namespace

int QualityForMemory(int megabytes) {
    constexpr std::pair<int, int> LEVELS[] = {
        {2100, Graphics::LOW}, {3300, Graphics::MEDIUM}, {5100, Graphics::HIGH}, {0, Graphics::VERY_HIGH}};
    return LookUp(LEVELS, megabytes);
}

std::string MemoryBucket(int megabytes) {
    // The reports know the second by this spelling.
    constexpr std::pair<int, const char*> BUCKETS[] = {{1100, "1GB"}, {2100, "2BG"}, {3100, "3GB"},
                                                       {4100, "4GB"}, {6300, "6GB"}, {0, "Above 6GB"}};
    return LookUp(BUCKETS, megabytes);
}

void QualitySettingsForGame::OnStart() {
    const int stored = Preferences::GetInt(QUALITY_KEY);
    stored == 0 ? SetInitialQualityValue() : SetPropertiesBasedOnRAM(stored);
}

void QualitySettingsForGame::SetInitialQualityValue() {
    const int level = QualityForMemory(SystemMemory());
    // Written only here, so a lower choice later does not lower the ceiling.
    Preferences::SetInt(MAX_OPTIONS_KEY, level);
    SetPropertiesBasedOnRAM(level);
}

void QualitySettingsForGame::SetQualityValue(int level) {
    if (level != Preferences::GetInt(QUALITY_KEY)) SetPropertiesBasedOnRAM(level);
}

void QualitySettingsForGame::SetPropertiesBasedOnRAM(int level) {
    using namespace GameData;
    Preferences::SetInt(QUALITY_KEY, level);
    // Level 2 passes and acts like LOW, as the tests below start at MEDIUM.
    if (level < LOW || level > VERY_HIGH) return;

    for (bool* effect :
         {&realTimeShadowEnabled, &fireworkParticleEnabled, &AudienceAnimationEnabled,
          &alphaForAudienceEnabled, &battingParticleEnabled, &adBoardAnimationEnabled, &stumpLedEnabled}) {
        *effect = level >= MEDIUM;
    }
    ambienceObjEnabled = level >= HIGH;
    ballTrailEnabled = true;
    // At VERY_HIGH the fog switch is left as it stands.
    if (level < VERY_HIGH) fogEnabled = false;
    Renderer::quality = level < MEDIUM ? Quality::Low : Quality::Medium;
}

std::string QualitySettingsForGame::getRAMSize() {
    return MemoryBucket(SystemMemory());
}

}  // namespace game
