// The UI's share of a frame, and the view of it that the driver reports.
#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/math.h"

namespace engine {

/// A widget on screen that has text or takes a tap.
struct WidgetReport {
    /// Unique, and made of the ids from its canvas down.
    std::string path;
    std::string text;
    /// Window pixels from the bottom left.
    Rect rect;
    /// Enabled, and a tap at its centre would reach it.
    bool tappable = false;
};

class UiSystem {
public:
    /// Hands this frame's Input to the widgets.
    static void DispatchInput();
    /// Brings every rectangle up to date, before drawing.
    static void UpdateLayout();

    static bool IsPointerOverUi();
    static std::vector<WidgetReport> Report();
};

}  // namespace engine
