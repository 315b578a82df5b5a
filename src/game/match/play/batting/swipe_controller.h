// Follows a swipe across the screen: each frame's direction while it lasts, and its angle when it ends.
#pragma once

#include <functional>

#include "base/event.h"
#include "engine/math.h"
#include "game/match/play/batting/batting_types.h"
#include "game/match/play/batting/touch_pad.h"
#include "game/records/fwd.h"

namespace game {

class SwipeController {
public:
    using Touch = SwipeTouch;

    /// The camera behind the batsman sees the ground turned half round.
    static void ReverseSwipeAngle(bool enable) { ReverseAngle = enable; }
    static inline bool ReverseAngle = false;

    using CALLBACK_TOUCH_TRACK = std::function<void(Touch)>;
    using CALLBACK_SWIPE_ANGLE = std::function<void(float)>;

    /// One of each kind: a new one takes the place of the old.
    void RegisterTouchTrackCallback(CALLBACK_TOUCH_TRACK callback) {
        callbackTouchTrack = std::move(callback);
    }
    void RegisterSwipeAngle(CALLBACK_SWIPE_ANGLE callback) { callbackSwipeAngle = std::move(callback); }

    void DetectTouchTrack(bool detect) { detectTouchTrack = detect; }
    void DetectSwipeAngle(bool detect) { detectSwipeAngle = detect; }
    /// With a touch pad only a swipe that began on it counts; the pad says so with `Touched`. The pad is on
    /// screen exactly while it is in use.
    void UseTouchPad(bool use);
    void Touched(bool isTouched) { touched = isTouched; }
    /// A press this near the loft toggle, in pixels, is the toggle's.
    void SetLoftToggle(std::optional<Vec2> position) { loftToggle = position; }
    /// A press that a control takes, the loft toggle's among them, is no swipe; nor is a tap, which points
    /// nowhere. Neither of them gives an angle.

    Ref<TouchPad> touchPad;

    /// Its owner calls this every frame.
    void CheckInput();

private:
    static constexpr float LOFT_TOGGLE_REACH = 100;

    void TouchTrack(Touch touch);
    void SwipeAngle(float angle);
    /// The loft toggle's, or a control's under the finger. With the touch pad, only the pad's presses reach
    /// here at all.
    bool IsAControlsPress(Vec2 position) const;
    /// Whether the finger has travelled further than a tap may.
    bool IsASwipe(Vec2 position) const;

    bool detectTouchTrack = true;
    bool detectSwipeAngle = true;
    bool useTouchPad = false;
    bool touched = false;
    std::optional<Vec2> loftToggle;
    CALLBACK_TOUCH_TRACK callbackTouchTrack;
    CALLBACK_SWIPE_ANGLE callbackSwipeAngle;
    Vec2 firstPressPos2D{0};
    Vec2 lastMousePosition{0};
    bool tracking = false;
    bool pressedAControl = false;
    float swipeAngle = 0;
    /// Positive while the swipe leans to the left of screen up, negative to the right.
    float angleDirection = 0;
};

}  // namespace game
