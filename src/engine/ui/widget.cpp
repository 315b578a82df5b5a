/*
 * Finds where a widget lies, and converts between window pixels and canvas units. The geometric
 * queries run LayOut first, then read the extent and toCanvas that it leaves. Pixels count y up
 * from the bottom left, canvas units down from the top left.
 */
#include "engine/ui/widget.h"

#include "engine/host/application.h"
#include "engine/scene/roster.h"
#include "engine/ui/arrange.h"

namespace engine {

// Finds the widget only if it is the node's first component.
Widget* Widget::Of(const Node* node) {
    if (!node || node->Components().empty()) return nullptr;
    return dynamic_cast<Widget*>(node->Components().front().get());
}

// Climbs first, so the topmost widget is arranged before those below it. An inactive widget is
// also arranged by itself.
void Widget::LayOut() {
    Widget* parent = Of(node->Parent().Get());
    if (parent) parent->LayOut();
    if (!parent || !IsActiveSelf()) ArrangeAlone(*this, parent);
}

Vec2 Widget::Size() {
    LayOut();
    return extent;
}

void Widget::SetSize(Vec2 size) {
    placement.size[0] = {.value = size.x};
    placement.size[1] = {.value = size.y};
}

Rect Widget::ScreenRect() {
    LayOut();
    return Canvas::ToPixels(CanvasArea());
}

Vec2 Widget::ToLocal(Vec2 pixel) {
    LayOut();
    // Offsets from the top left become offsets from the centre: in a 100 by 40 widget, (0, 0)
    // gives (-50, 20).
    return (toCanvas.Undo(Canvas::FromPixel(pixel)) - extent / 2.f) * Vec2(1, -1);
}

void Widget::MoveToPixel(Vec2 pixel) {
    LayOut();
    const Widget* parent = Of(node->Parent().Get());
    const Affine around = parent ? parent->toCanvas : Affine();
    // A parent scaled to nothing has no inverse, so the node stays put.
    if (around.Determinant() == 0) return;
    const Vec2 step = around.Undo(Canvas::FromPixel(pixel)) - around.Undo(toCanvas(extent / 2.f));
    node->SetLocalPosition(node->LocalPosition() + Vec3(step.x, -step.y, 0));
}

std::vector<Canvas*> Canvas::InOrder() {
    std::vector<Canvas*> canvases = Roster<Canvas>::Members();
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->order, canvas->serial); });
    return canvases;
}

float Canvas::PixelsPerUnit() {
    return PixelsPerCanvasUnit(Application::screenSize);
}

Vec2 Canvas::Extent() {
    return Application::screenSize / PixelsPerUnit();
}

Vec2 Canvas::FromPixel(Vec2 pixel) {
    return Vec2(pixel.x, Application::screenSize.y - pixel.y) / PixelsPerUnit();
}

Rect Canvas::ToPixels(const Area& area) {
    const float height = CanvasExtentOf(Application::screenSize).y;
    // Flipping y swaps the edges: with a height of 1080, y from 100 to 300 becomes 780 to 980.
    return {Vec2(area.min.x, height - area.max.y) * PixelsPerUnit(),
            Vec2(area.max.x, height - area.min.y) * PixelsPerUnit()};
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(this);
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
}

}  // namespace engine
