// Follows a swipe across the screen: each frame's direction while it lasts, and its angle when it ends.
#pragma once

#include "base/event.h"
#include "engine/math.h"
#include "game/batting/batting_types.h"
#include "game/fwd.h"

namespace game {

class SwipeController {
public:
    using Touch = SwipeTouch;

    /// The camera behind the batsman sees the ground turned half round.
    static void ReverseSwipeAngle(bool enable) { ReverseAngle = enable; }
    static inline bool ReverseAngle = false;

    Event<Touch> onTouchTrack;
    Event<float> onSwipeAngle;

    /// Its owner calls this every frame.
    void CheckInput();

private:
    Vec2 firstPosition{0};
    Vec2 lastPosition{0};
    bool tracking = false;
};

}  // namespace game
