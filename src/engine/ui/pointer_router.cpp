/*
 * Turns a frame's pointer state into calls on controls and scroll views. Dispatch puts the edges
 * in order; Press picks a widget by hit test, Move may pass the press from the held control to a
 * scroll view, and Release ends the drag or the hold. A hold ends in LetGo, which tells the
 * control whether it was tapped.
 */
#include "engine/ui/pointer_router.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/ui/arrange.h"

namespace engine {
namespace {

// Children are asked before the widget itself, last one first. A child outside its parent can
// still be hit unless the parent clips; an inactive node or a closed transition hides its whole
// branch.
Widget* HitWithin(const Node& node, Vec2 point) {
    Widget* widget = node.IsActive() ? Widget::Of(&node) : nullptr;
    if (!widget || (widget->transition && !widget->transition->IsOpen())) return nullptr;
    const bool inside = Area{{}, widget->extent}.Contains(widget->toCanvas.Undo(point));
    if (widget->clips && !inside) return nullptr;

    for (const auto& child : node.ChildNodes() | std::views::reverse) {
        if (Widget* hit = HitWithin(*child, point)) return hit;
    }
    return inside && (widget->control || widget->scroll || widget->blocks) ? widget : nullptr;
}

Widget* WidgetAt(Vec2 pixel) {
    ArrangeCanvases();
    return PointerRouter::HitTest(Canvas::FromPixel(pixel));
}

/// The nearest scroll view around a widget that can move along the axis, or along any.
ScrollView* ScrollerAround(const Widget* widget, std::optional<int> axis = {}) {
    for (; widget; widget = Widget::Of(widget->node->Parent().Get())) {
        ScrollView* view = widget->scroll;
        // A view whose content fits passes the search on to one further out.
        if (view && view->interactable && view->KnownRange() > 0 &&
            axis.value_or(view->Axis()) == view->Axis())
            return view;
    }
    return nullptr;
}

}  // namespace

Widget* PointerRouter::HitTest(Vec2 point) {
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Widget* hit = HitWithin(*canvas->node, point)) return hit;
    }
    return nullptr;
}

void PointerRouter::Dispatch() {
    const Vec2 pixel = Input::PointerPosition();
    const bool pressed = Input::WasPointerPressed(), released = Input::WasPointerReleased();
    // With both edges in one frame, the button's state now says which came first.
    const bool releasedFirst = released && Input::IsPointerHeld();

    if (held && !held->IsActive()) LetGo(false);
    if (releasedFirst) Release(pixel);
    if (pressed) Press(pixel);
    // Before the release, so that a last jump past the threshold makes a scroll and not a tap.
    if (pixel != lastPixel) Move(pixel);
    if (released && !releasedFirst) Release(pixel);
    if (Input::Wheel() != Vec2(0)) TurnWheel(pixel, Input::Wheel());
    lastPixel = pixel;
}

void PointerRouter::Press(Vec2 pixel) {
    lastTapLanded.reset();
    pressedWidget = WidgetAt(pixel);
    pressedAt = lastPixel = pixel;
    const Ref<Control> control = pressedWidget ? pressedWidget->control : nullptr;
    // Comes before the return below: a press on nothing, or on a disabled control, takes the focus
    // away too.
    if (const Ref<InputField> field = InputField::Focused(); field && control != field.Get()) field->Blur();
    if (!control || !control->interactable) return;

    held = control;
    held->held = true;
    RunGuarded("press", [&] { control->OnPress(pixel); });
}

void PointerRouter::Move(Vec2 pixel) {
    const Vec2 here = Canvas::FromPixel(pixel);
    // A move from (0, 0) to (3, 17) is about 17.3 units, over 16, and looks for a vertical view;
    // equal travel on both axes does too.
    const Vec2 travelled = glm::abs(here - Canvas::FromPixel(pressedAt));
    if (pressedWidget && !scrolling && !(held && held->keepsDrags) &&
        glm::length(travelled) > DRAG_THRESHOLD) {
        scrolling = ScrollerAround(pressedWidget.Get(), travelled.x > travelled.y ? 0 : 1);
        if (scrolling) LetGo(false);
        if (scrolling) scrolling->BeginDrag();
    }
    // Measured from the last position, not from the press, so the content doesn't jump by the
    // threshold when the drag starts.
    if (scrolling) scrolling->DragBy((here - Canvas::FromPixel(lastPixel))[scrolling->Axis()]);
    if (held) RunGuarded("drag", [&] { held->OnDrag(pixel); });
}

void PointerRouter::Release(Vec2 pixel) {
    if (const Ref<ScrollView> view = std::exchange(scrolling, nullptr)) view->EndDrag();
    const Ref<Widget> widget = std::exchange(pressedWidget, nullptr);
    if (held) LetGo(held->interactable && widget == WidgetAt(pixel));
}

void PointerRouter::LetGo(bool tapped) {
    const Ref<Control> control = std::exchange(held, nullptr);
    if (!control) return;
    control->held = false;
    // Set before OnRelease, so that its handlers can already read it.
    lastTapLanded = tapped;
    RunGuarded("release", [&] { control->OnRelease(tapped); });
}

void PointerRouter::TurnWheel(Vec2 pixel, Vec2 notches) {
    // A sideways notch of 1 counts as a vertical one of -1, whichever axis the view has.
    if (ScrollView* view = ScrollerAround(WidgetAt(pixel)); view && !scrolling)
        view->Wheel(notches.y - notches.x);
}

}  // namespace engine
