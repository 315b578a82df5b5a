// Sizes and places widgets: anchors, rows, columns and grids.
// It runs only when something is drawn, touched or asked for its rectangle.
#pragma once

#include "engine/fwd.h"

namespace engine {

void ArrangeCanvases();

/// Anchors the widget in its parent, or on the screen, and lays out everything active inside it.
void ArrangeAlone(Widget& widget, const Widget* parent);

}  // namespace engine
