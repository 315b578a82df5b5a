// A node's rectangle, and the rules by which it is sized and placed among its neighbours.
// The node's local position (y up), roll and scale move it from where the layout puts it.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace engine {

class Control;
struct LayoutElement;

struct Length {
    enum class Unit { Fixed, Fraction, Share, Content };

    Unit unit = Unit::Fixed;
    float value = 0;
};

enum class Flow { Anchored, Row, Column, Grid };

/// Anchors, pivots and `items` run from (0, 0) at the top left to (1, 1).
struct Placement {
    Length size[2] = {{Length::Unit::Share, 1}, {Length::Unit::Share, 1}};
    Length minimum[2];
    Length maximum[2] = {{.value = UNBOUNDED}, {.value = UNBOUNDED}};
    Length inset[2];
    float aspect = 0;
    std::optional<Vec2> anchor;
    Vec2 pivot{0.5f};
    Edges margin;
    bool floating = false;

    Flow flow = Flow::Anchored;
    Edges padding;
    float gap = 0;
    Vec2 items{0.5f};
    int columns = 0;
};

/// Movement that never stops, in real time.
struct IdleMotion {
    float spin = 0;
    float pulse = 0;
    float bob = 0;
    float blink = 0;
};

class Widget final : public Component {
public:
    /// Null for a node that is no widget.
    static Widget* Of(const Node* node);

    Vec2 Size();
    void SetSize(Vec2 size);
    /// In window pixels from the bottom left.
    Rect ScreenRect();
    /// Where a window pixel lies from its centre, in its own units with y up.
    Vec2 ToLocal(Vec2 pixel);
    /// Sets the node's local position so that its centre lies on a window pixel.
    void MoveToPixel(Vec2 pixel);

    /// Fades it and all below it.
    float alpha = 1;
    bool grey = false;
    bool clips = false;
    /// Swallows the taps that nothing inside it takes.
    bool blocks = false;
    Placement placement;
    IdleMotion motion;

    // The rest is the UI system's.

    std::shared_ptr<const LayoutElement> element;
    Image* image = nullptr;
    Text* text = nullptr;
    Control* control = nullptr;
    ScrollView* scroll = nullptr;
    Transition* transition = nullptr;

    /// As last laid out: its size, and the way from its own top left to the canvas.
    Vec2 extent{0};
    Affine toCanvas;

    /// Lays out the canvas that it is on, and itself even if it is inactive.
    void LayOut();
    Area CanvasArea() const { return toCanvas.Bounds({{}, extent}); }
};

/// The root of a layout. It covers the screen, over every camera and canvas of a lower order.
class Canvas final : public Component {
public:
    int order = 0;

    /// The active ones, from the back to the front.
    static std::vector<Canvas*> InOrder();
    static Vec2 Extent();
    static float PixelsPerUnit();
    static Vec2 FromPixel(Vec2 pixel);
    static Rect ToPixels(const Area& area);

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline int made = 0;
    int serial = made++;
};

}  // namespace engine
