// The field-setting panel of a player who bowls, as the fielding side keeps it up to date: the settings
// allowed in this over, and whether he has dragged his fielders about himself.
#pragma once

#include "game/match/play/fielding/fielding_profile.h"

namespace game {

class FieldPanel {
public:
    virtual void Initialize(const FieldingProfiles& profiles, int index, int count) = 0;
    virtual void SetMinMaxOutFields(int min, int max) = 0;
    virtual void InningsReset() = 0;
    virtual bool IsManualSelection() const = 0;
    /// While it is open, the bowler waits.
    virtual bool IsActive() const = 0;

protected:
    ~FieldPanel() = default;
};

}  // namespace game
