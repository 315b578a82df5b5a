// A value between two arrows, as the set-up screens step through their short lists: overs, difficulty, pitch
// and time of day.
#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game::offline {

/// A member of its screen: `ArrowPicker overs{"overs", 1}` binds "overs/lower", "overs/higher" and
/// "overs/value" below it.
class ArrowPicker {
public:
    ArrowPicker(const std::string& path, int index);
    ArrowPicker(const ArrowPicker&) = delete;
    ArrowPicker& operator=(const ArrowPicker&) = delete;

    /// One step along a list of `count`; the arrow at an end of it stops working. Returns the new place.
    int Step(bool next, int count);

    /// Where it stands in its list.
    int index;
    Bound<Button> lower, higher;
    Bound<Text> value;
};

}  // namespace game::offline
