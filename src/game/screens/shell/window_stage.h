// Figures shown inside a window of a menu: they stand on a stage of their own, out of the way of the rest of
// the world, and a camera that sees only the stage's layer draws them over the menu, into the window.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

/// Under `stage`, drawn just after the canvas of `window`, seeing `layer` alone.
Ref<Camera> AddWindowCamera(Node& stage, const Node& window, int layer, float fieldOfView);
/// Draws into the window's rectangle, wherever the layout has put it this frame.
void FitToWindow(Camera& camera, Widget& window);

}  // namespace game
