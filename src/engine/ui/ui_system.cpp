#include "engine/ui/ui_system.h"

#include <map>
#include <ranges>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/arrange.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

// A control larger than this both ways is a cover to tap, not a button to see pressed.
constexpr float LARGEST_BUTTON = 800;
constexpr float HOVER_BRIGHTNESS = 1.1f;
constexpr float PRESS_BRIGHTNESS = 0.92f;
constexpr float PRESS_SCALE = 0.96f;
constexpr float LIP_TRAVEL = 0.75f;
constexpr float GREYED_BRIGHTNESS = 0.85f;
constexpr double BLINK_PERIOD = 1.2;
constexpr float BAR_THICKNESS = 8;
constexpr float CARET_WIDTH = 3;

/// 0..1
float Blink() {
    return float(0.5 - std::cos(Time::PreciseRealNow() * 2 * PI / BLINK_PERIOD) / 2);
}

/// What the widget hands down of its own visibility. Null when neither it nor anything in it shows.
const Widget* Enter(const Node& node, Pen& pen) {
    const Widget* widget = node.IsActive() ? Widget::Of(&node) : nullptr;
    if (!widget) return nullptr;
    const Transition* transition = widget->transition;
    if (transition && !transition->IsOpen() && transition->Progress() == 0) return nullptr;
    pen.alpha *= widget->alpha;
    if (widget->clips) pen.clip = pen.clip.Within(widget->CanvasArea());
    return pen.alpha > 0 ? widget : nullptr;
}

bool HidesEverything(const Widget& widget) {
    if (!widget.blocks || !widget.element || widget.element->Value("solid") != "true") return false;
    const Area screen{{}, Canvas::Extent()};
    return widget.CanvasArea().Grown(0.5f).Within(screen) == screen;
}

float Fade(const Widget& widget) {
    return (1 - widget.motion.blink * Blink()) * (widget.transition ? widget.transition->Progress() : 1);
}

bool HoldsSolidCover(const Node& node) {
    Pen pen;
    const Widget* widget = Enter(node, pen);
    if (!widget || pen.alpha * Fade(*widget) < 1) return false;
    return HidesEverything(*widget) ||
           std::ranges::any_of(node.ChildNodes(), [](const auto& child) { return HoldsSolidCover(*child); });
}

bool IsDim(const Widget& widget) {
    return widget.blocks && widget.element && widget.element->Value("dims") == "true";
}

/// Each dim in the order drawn, with how far it shows.
void FindDims(const Node& node, Pen pen, std::vector<std::pair<const Widget*, float>>& dims) {
    const Widget* widget = Enter(node, pen);
    if (!widget) return;
    pen.alpha *= Fade(*widget);
    if (IsDim(*widget)) dims.emplace_back(widget, pen.alpha);
    for (const auto& child : node.ChildNodes()) FindDims(*child, pen, dims);
}

/// Pop-ups stacked on a page darken it once: a dim gives way as the dims above it come in.
std::map<const Widget*, float> ShareOfEachDim() {
    std::vector<std::pair<const Widget*, float>> dims;
    for (const Canvas* canvas : Canvas::InOrder()) FindDims(*canvas->node, {}, dims);
    std::map<const Widget*, float> shares;
    float above = 1;
    for (const auto& [widget, shown] : dims | std::views::reverse) {
        shares[widget] = above;
        above *= 1 - std::clamp(shown, 0.0f, 1.0f);
    }
    return shares;
}

class CanvasPainter {
public:
    DrawList list{Canvas::PixelsPerUnit()};
    std::map<const Widget*, float> dimShares = ShareOfEachDim();

    /// `pen.transform` comes in as the nudge of a press, on the canvas.
    void Paint(const Node& node, Pen pen) {
        const Widget* widget = Enter(node, pen);
        if (!widget) return;
        pen.alpha *= Fade(*widget);
        pen.grey |= widget->grey;
        const float sunk = widget->control ? ShowState(*widget, pen) : 0;

        Pen own = pen;
        own.transform = pen.transform * widget->toCanvas;
        if (own.alpha >= 1 && HidesEverything(*widget)) list = DrawList(Canvas::PixelsPerUnit());
        if (widget->image) {
            Pen surface = own;
            if (const auto share = dimShares.find(widget); share != dimShares.end())
                surface.alpha *= share->second;
            widget->image->Paint(list, surface, widget->extent, sunk);
        }
        if (widget->text) PaintText(*widget, own);

        pen.transform = Affine::Move(widget->toCanvas.y * sunk) * pen.transform;
        for (const auto& child : node.ChildNodes()) Paint(*child, pen);
        if (widget->scroll) PaintBar(*widget, own);
    }

private:
    /// Gives how far the control is sunk into its lip. One without a lip shrinks instead.
    float ShowState(const Widget& widget, Pen& pen) const {
        const Control& control = *widget.control;
        if (std::min(widget.extent.x, widget.extent.y) > LARGEST_BUTTON || !control.givesFeedback) return 0;
        if (!control.interactable) {
            pen.grey = true;
            pen.brightness *= GREYED_BRIGHTNESS;
            return 0;
        }
        if (&widget == hovered) pen.brightness *= control.IsHeld() ? PRESS_BRIGHTNESS : HOVER_BRIGHTNESS;
        if (!control.IsHeld()) return 0;
        if (widget.image && widget.image->surface.lip > 0) return widget.image->surface.lip * LIP_TRAVEL;

        const Vec2 centre = widget.CanvasArea().Centre();
        pen.transform =
            pen.transform * Affine{{PRESS_SCALE, 0}, {0, PRESS_SCALE}, centre * (1 - PRESS_SCALE)};
        return 0;
    }

    void PaintText(const Widget& widget, Pen pen) {
        const Edges& padding = widget.placement.padding;
        const TextBlock& block = widget.text->SetIn(widget.extent - padding.Total());
        pen.transform = pen.transform * Affine::Move(padding.before);

        if (widget.text == editedText) {
            const bool selected = InputField::Focused()->IsAllSelected() && block.size.x > 0;
            const Vec2 half(0, block.size.y / 2);
            const Vec2 caret = block.size.x > 0 ? block.end : BesideHint(widget).value_or(block.end);
            const Area mark{caret - half - Vec2(selected ? block.size.x : 0, 0),
                            caret + half + Vec2(CARET_WIDTH, 0)};
            list.AddShape(pen,
                          {.area = mark, .from = ThemeColor("blue").WithAlpha(selected ? 0.6f : Blink())});
        }
        list.AddText(pen, block, widget.text->color, widget.text->outline);
    }

    /// An empty field's caret stands before its hint, not in the middle of it, which it would split when the
    /// field is centred. The hint lies where the value does.
    static std::optional<Vec2> BesideHint(const Widget& value) {
        const Ref<Node> parent = value.node->Parent();
        const Widget* hint = parent ? Widget::Of(parent->TryFind("hint").Get()) : nullptr;
        if (!hint || !hint->text || !hint->node->IsActive()) return std::nullopt;
        const TextBlock& block = hint->text->SetIn(hint->extent - hint->placement.padding.Total());
        if (block.lines != 1) return std::nullopt;
        return block.end - Vec2(block.size.x + 2 * CARET_WIDTH, 0);
    }

    void PaintBar(const Widget& widget, const Pen& pen) {
        const ScrollView& view = *widget.scroll;
        if (!view.showsBar || view.KnownRange() < 1) return;
        const int axis = view.Axis();
        const float length = widget.extent[axis];
        const float scale = length / (length + view.KnownRange());
        Area bar{widget.extent - BAR_THICKNESS, widget.extent};
        bar.min[axis] = view.Offset() * scale;
        bar.max[axis] = (view.Offset() + length) * scale;
        list.AddShape(pen, {bar, Vec4(BAR_THICKNESS), ThemeColor("white/25")});
    }

    const Widget* hovered = PointerRouter::HitTest(Canvas::FromPixel(Input::PointerPosition()));
    const Text* editedText = InputField::Focused() ? InputField::Focused()->Label().Get() : nullptr;
};

class Reporter {
public:
    std::vector<WidgetReport> reports;
    /// Of the canvas being visited.
    int canvasOrder = 0;

    /// Gives the texts that show in this branch.
    std::string Visit(const Node& node, Pen pen, std::string path) {
        const Widget* widget = Enter(node, pen);
        if (!widget) return "";
        const bool isRead = widget->text && widget->text->format.font != "glyphs";
        std::string text = isRead ? widget->text->Shown() : "";
        const bool listed = widget->control || !text.empty();
        const bool named = !widget->element || widget->element->hasId || node.name != widget->element->name;
        if (listed || named) path = Unique(path.empty() ? node.name : path + "/" + node.name);

        const Area shown = widget->CanvasArea().Within(pen.clip);
        const size_t index = reports.size();
        const bool reported = listed && !shown.Empty();
        if (reported) {
            reports.push_back({.path = path,
                               .rect = Canvas::ToPixels(shown),
                               .tappable = IsTappable(*widget, shown.Centre()),
                               .height = widget->extent.y,
                               .textSize = text.empty() ? 0 : TextSize(*widget),
                               .dead = IsDead(*widget),
                               .spills = !text.empty() && Spills(*widget, shown),
                               .aboveDim = IsAboveDim(shown) ? topDimPath : "",
                               .underCamera = InOpenPopUp() ? CameraOver(shown) : ""});
        }

        ancestors.push_back(widget);
        surfacesBeside.emplace_back();
        if (IsDim(*widget) && pen.alpha * Fade(*widget) > 0) {
            topDim = widget;
            topDimPath = path;
        }
        for (const auto& child : node.ChildNodes()) {
            const std::string inner = Visit(*child, pen, path);
            text += (text.empty() || inner.empty() ? "" : " ") + inner;
        }
        ancestors.pop_back();
        surfacesBeside.pop_back();
        if (IsSurface(*widget) && !surfacesBeside.empty()) surfacesBeside.back().push_back(widget);
        if (reported) reports[index].text = text;
        return text;
    }

private:
    /// Slack for rounding, in canvas units.
    static constexpr float EDGE_SLACK = 2;

    static bool IsSurface(const Widget& widget) {
        constexpr float OPAQUE_ENOUGH = 0.5f;
        if (!widget.image || IsDim(widget)) return false;
        const Surface& surface = widget.image->surface;
        return std::max(surface.from.a, surface.to.a) * widget.image->color.a >= OPAQUE_ENOUGH;
    }

    static bool Holds(const Area& ground, const Area& text) {
        const Area inside = text.Within(ground.Grown(EDGE_SLACK));
        return inside.min == text.min && inside.max == text.max;
    }

    /// A text stands on its own surface, or on one drawn before it that holds it whole (a seal behind a
    /// label), or else on the nearest surface around it, or on the screen. A text that a scroll cuts off is
    /// judged by the part that shows.
    bool Spills(const Widget& widget, const Area& shown) const {
        return LeavesTheScreen(widget) || SpillsOffItsSurface(widget, shown);
    }

    /// Whatever shows through the scrolls around it must lie on the screen.
    bool LeavesTheScreen(const Widget& widget) const {
        Area whole = widget.CanvasArea();
        for (const Widget* around : ancestors) {
            if (around->clips) whole = whole.Within(around->CanvasArea());
        }
        return !whole.Empty() && !Holds({{}, Canvas::Extent()}, whole);
    }

    bool SpillsOffItsSurface(const Widget& widget, const Area& shown) const {
        if (IsSurface(widget)) return !Holds(widget.CanvasArea(), shown);
        for (size_t level = ancestors.size(); level-- > 0;) {
            for (const Widget* beside : surfacesBeside[level]) {
                if (Holds(beside->CanvasArea(), shown)) return false;
            }
            if (IsSurface(*ancestors[level])) return !Holds(ancestors[level]->CanvasArea(), shown);
        }
        return !Holds({{}, Canvas::Extent()}, shown);
    }

    bool InOpenPopUp() const {
        return std::ranges::any_of(ancestors, [](const Widget* around) { return IsDim(*around); });
    }

    /// A camera deeper than this canvas is drawn after it, over whatever part of its viewport it covers.
    std::string CameraOver(const Area& shown) const {
        const Rect pixels = Canvas::ToPixels(shown);
        for (const Camera* camera : Roster<Camera>::Members()) {
            if (camera->depth <= canvasOrder || !camera->node->IsActive()) continue;
            const Rect view = camera->PixelRect();
            const bool overlaps = view.min.x < pixels.max.x && pixels.min.x < view.max.x &&
                                  view.min.y < pixels.max.y && pixels.min.y < view.max.y;
            if (overlaps) return camera->node->Parent() ? camera->node->Parent()->name : camera->node->name;
        }
        return "";
    }

    /// Whether the last dim drawn so far lies under it and is not one of its own.
    bool IsAboveDim(const Area& shown) const {
        if (!topDim || std::ranges::find(ancestors, topDim) != ancestors.end()) return false;
        return !topDim->CanvasArea().Within(shown).Empty();
    }

    static bool IsTappable(const Widget& widget, Vec2 point) {
        return widget.control && widget.control->interactable && PointerRouter::HitTest(point) == &widget;
    }

    static float TextSize(const Widget& widget) {
        return widget.text->SetIn(widget.extent - widget.placement.padding.Total()).fontSize;
    }

    static bool IsDead(const Widget& widget) {
        const Ref<Button> button = widget.node->Get<Button>();
        return button && button->givesFeedback && !button->clicked.HasListeners() &&
               !button->pressed.HasListeners();
    }

    std::string Unique(const std::string& path) {
        const int count = ++seen[path];
        return count == 1 ? path : fmt::format("{}[{}]", path, count);
    }

    std::map<std::string, int> seen;
    /// From the canvas down to the widget being visited, and for each the surfaces among its children so far.
    std::vector<const Widget*> ancestors;
    std::vector<std::vector<const Widget*>> surfacesBeside;
    const Widget* topDim = nullptr;
    std::string topDimPath;
};

/// The ways out of a pop-up that the back key takes, the first it holds: its close button, or the answer that
/// leaves things as they were.
constexpr std::string_view WAYS_OUT[] = {"close", "cancel", "later", "no"};

/// The way out of the pop-up, unless it has none that takes a tap now, or it lies inside another pop-up.
Ref<Button> WayOutOf(Node& popUp) {
    for (std::string_view name : WAYS_OUT) {
        const Ref<Node> found = popUp.TryFind(name);
        if (!found || !found->IsActive()) continue;
        const Ref<Button> button = found->Get<Button>();
        if (!button || !button->interactable) continue;
        bool isNested = false;
        for (Node* up = found->Parent().Get(); up && up != &popUp; up = up->Parent().Get()) {
            const Widget* widget = Widget::Of(up);
            isNested |= widget && IsDim(*widget);
        }
        if (!isNested) return button;
    }
    return nullptr;
}

/// A press of the back key belongs to the pop-up on top first: it leaves by its way out, and no screen
/// beneath hears the press. One that only its own choices close (`back="false"`) keeps the press and stays;
/// one with no way out lets the press go on to its screen, which answers for it.
void AnswerBackKey() {
    if (!Input::WasKeyPressed(BACK_KEY)) return;
    const Ref<Node> top = UiSystem::TopPopUp();
    if (!top || (UiSystem::isBackKeyAnsweredFor && UiSystem::isBackKeyAnsweredFor(*top))) return;
    const Widget* dim = Widget::Of(top.Get());
    const bool isAnsweredOnly = dim && dim->element && dim->element->Value("back") == "false";
    const Ref<Button> wayOut = isAnsweredOnly ? nullptr : WayOutOf(*top);
    if (!wayOut && !isAnsweredOnly) return;
    Input::TakeKey(BACK_KEY);
    if (wayOut) wayOut->clicked();
}

}  // namespace

void UiSystem::DispatchInput() {
    static PointerRouter pointer;
    pointer.Dispatch();
    if (const Ref<InputField> field = InputField::Focused()) field->Edit();
    AnswerBackKey();
}

Ref<Node> UiSystem::TopPopUp() {
    ArrangeCanvases();
    std::vector<std::pair<const Widget*, float>> dims;
    for (const Canvas* canvas : Canvas::InOrder()) FindDims(*canvas->node, {}, dims);
    for (const auto& [widget, shown] : dims | std::views::reverse) {
        const Transition* transition = widget->transition;
        if (shown > 0 && (!transition || transition->IsOpen())) return widget->node;
    }
    return nullptr;
}

DrawList UiSystem::Paint(int lowestOrder, int highestOrder) {
    ArrangeCanvases();
    CanvasPainter painter;
    for (const Canvas* canvas : Canvas::InOrder()) {
        if (canvas->order < lowestOrder || canvas->order > highestOrder) continue;
        painter.Paint(*canvas->node, {.clip = {{}, Canvas::Extent()}});
    }
    return std::move(painter.list);
}

std::optional<int> UiSystem::CoveringOrder() {
    ArrangeCanvases();
    std::optional<int> order;
    for (const Canvas* canvas : Canvas::InOrder()) {
        if (HoldsSolidCover(*canvas->node)) order = canvas->order;
    }
    return order;
}

std::vector<WidgetReport> UiSystem::Report() {
    ArrangeCanvases();
    Reporter reporter;
    for (const Canvas* canvas : Canvas::InOrder()) {
        reporter.canvasOrder = canvas->order;
        reporter.Visit(*canvas->node, {.clip = {{}, Canvas::Extent()}}, "");
    }
    return std::move(reporter.reports);
}

}  // namespace engine
