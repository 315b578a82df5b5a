// The career's progress, in "pmc.xml".
// Both getters answer "false" while there is no file.
#pragma once

#include "game/records/data/state_file.h"

namespace game {

struct CareerState {
    std::optional<std::string> deviceId, prefs_career_obj;
    RECORD(CareerState, deviceId, prefs_career_obj)
};

class CareerStateSaver : public StateFile<CareerState> {
public:
    using PrefsState = CareerState;

    CareerStateSaver() : StateFile("pmc.xml", "career_state", "LOAD_CAREER_STATE") {}

    std::optional<std::string> GetCareerStateObj() const { return StateOrFalse().prefs_career_obj; }
    std::optional<std::string> GetPrefsDeviceId() const { return StateOrFalse().deviceId; }

private:
    PrefsState StateOrFalse() const { return LoadMatchState().value_or(PrefsState{"false", "false"}); }
};

}  // namespace game
