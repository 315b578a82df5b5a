// A brief close-up that rides with a fielder as he throws, over whichever match camera is on. The show makes
// one for each fielder; all of them share one turn a ball, which the fielding side gives back as it makes
// them ready.
#pragma once

#include <functional>

#include "game/records/fwd.h"

namespace game {

class ThrowCloseUp {
public:
    enum class CamPosition { front_close, back_close, front_long, back_long, top, bottom };

    static inline bool isCamActive = false;
    /// Makes a fielder's close-up, where the show has one to make.
    static inline std::function<Ref<ThrowCloseUp>(Ref<Node> fielder)> make;

    /// A position with no pose of its own keeps the last one.
    virtual void SetPosition(CamPosition camPos, float fov, bool isSlowMotion) = 0;

protected:
    ~ThrowCloseUp() = default;
};

}  // namespace game
