// The graphics level: chosen from the device's memory on the first run, and later on the settings page.
// It shares a node with the UserDeckManager, so it is applied once a run and outlives every scene.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class QualitySettingsForGame final : public Component {
public:
    static constexpr int LOW = 1, MEDIUM = 3, HIGH = 4, VERY_HIGH = 5;
    static constexpr const char* QUALITY_KEY = "kvrLive_Quality";
    /// The level that the device was first given, above which the settings page offers nothing.
    static constexpr const char* MAX_OPTIONS_KEY = "kvrLive_MaxOptions";

    static void SetInitialQualityValue();
    /// Nothing happens when it is the stored level.
    static void SetQualityValue(int level);
    /// Stores any level, and applies one from 1 to 5.
    static void SetPropertiesBasedOnRAM(int level);
    /// The device's memory, as analytics name it.
    static std::string getRAMSize();

private:
    void OnStart() override;
};

int QualityForMemory(int megabytes);
std::string MemoryBucket(int megabytes);

}  // namespace game
