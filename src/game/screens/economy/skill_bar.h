// One skill of a player card: what it is now, what the next level adds, and how high it can ever go.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class SkillBar final : public Component {
public:
    /// Each is 0 to 100; `next` is 0 when there is no next level to show. `grows` runs the bar up to its
    /// value.
    void Show(float current, float next, float top, bool grows);

private:
    void ShowValue(float skill);

    Bound<Image> topBar{"top"}, nextBar{"next"}, currentBar{"now"};
    Bound<Text> value{"value"}, gain{"gain"};
    float shown = 0;
};

}  // namespace game
