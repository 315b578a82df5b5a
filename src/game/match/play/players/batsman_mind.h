// The mind on a batsman's node that plays him for the computer, as the batsman himself sees it: whether it
// has his bat, and a clean slate for each ball. `AIBatsman` is that mind; the batsman finds it on his node
// when he is bound, and what the sides ask of it goes through `Batsman::AI`.
#pragma once

#include "engine/scene/component.h"

namespace game {

class BatsmanMind : public Component {
public:
    virtual bool IsAutoPlay() const = 0;
    /// A fresh start: no shot or run of his under way, and his share not yet spent.
    virtual void Reset() = 0;
};

}  // namespace game
