/*
 * Creates a camera that draws over a window's canvas, and fits its viewport to that window.
 */
#include "game/screens/shell/window_stage.h"

#include "engine/host/application.h"
#include "engine/ui/layout.h"

namespace game {

Ref<Camera> AddWindowCamera(Node& stage, const Node& window, int layer, float fieldOfView) {
    const Ref<Camera> camera = stage.AddChild("Camera")->Add<Camera>();
    // Keeps the menu's colours on screen while its depth cannot hide the figures.
    camera->clear = Camera::Clear::DepthOnly;
    camera->depth = window.GetInParent<Canvas>()->order + 1;
    camera->layerMask = 1u << layer;
    camera->fieldOfView = fieldOfView;
    return camera;
}

void FitToWindow(Camera& camera, Widget& window) {
    const Rect pixels = window.ScreenRect();
    // As shares of the screen: pixels 480 to 960 of 1920 become 0.25 to 0.5.
    camera.viewport = {pixels.min / Application::screenSize, pixels.max / Application::screenSize};
}

}  // namespace game
