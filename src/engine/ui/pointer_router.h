// Follows the pointer from press to release and tells the widget under it.
// A press on a button inside a scroll view turns into a scroll once it has moved far enough.
#pragma once

#include <optional>

#include "engine/ui/widgets.h"

namespace engine {

class PointerRouter {
public:
    /// How far, in canvas units, a press may travel and still be a tap; beyond it, it is a drag.
    static constexpr float DRAG_THRESHOLD = 16;

    /// The topmost control, scroll view or cover at a canvas point, as last laid out; null when there is
    /// none.
    static Widget* HitTest(Vec2 point);

    void Dispatch();

    /// Whether the last press on a control ended in a tap; none when no control has been pressed since. A
    /// release off the control, or a control that moved from under the pointer, is no tap.
    static std::optional<bool> LastTapLanded() { return lastTapLanded; }

private:
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release(Vec2 pixel);
    void LetGo(bool tapped);
    void TurnWheel(Vec2 pixel, Vec2 notches);

    Ref<Widget> pressedWidget;
    Ref<Control> held;
    Ref<ScrollView> scrolling;
    Vec2 pressedAt{0};
    Vec2 lastPixel{0};
    static inline std::optional<bool> lastTapLanded;
};

}  // namespace engine
