// What a captain who sets his own field has to choose from. The fielding side keeps it up to date.
#pragma once

#include "game/match/fielding/fielding_profile.h"

namespace game {

struct FieldingProfileSelector {
    void Initialize(const FieldingProfiles& profiles, int index) {
        fieldingProfiles = profiles;
        selectedProfileIndex = index;
    }
    void SetMinMaxOutFields(int min, int max) {
        minOutField = min;
        maxOutField = max;
    }
    void InningsReset() { isManualSelection = false; }

    /// The settings allowed in this over, and the one that stands.
    FieldingProfiles fieldingProfiles;
    int selectedProfileIndex = 0;
    /// How many men he may have in the deep.
    int minOutField = 0;
    int maxOutField = 0;
    /// His fielders are placed by hand, and stay where they are from ball to ball.
    bool isManualSelection = false;
};

}  // namespace game
