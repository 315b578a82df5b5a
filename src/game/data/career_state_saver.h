// The career's progress, in "pmc.xml". Only its removal is asked for.
#pragma once

#include "game/data/state_file.h"

namespace game {

struct CareerState {
    std::optional<std::string> deviceId, prefs_career_obj;
    RECORD(CareerState, deviceId, prefs_career_obj)
};

class CareerStateSaver : public StateFile<CareerState> {
public:
    CareerStateSaver() : StateFile("pmc.xml", "career_state") {}
};

}  // namespace game
