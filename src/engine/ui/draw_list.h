// What the interface looks like this frame, as batches of triangles. Needs no window.
// An item that a panel hides is dropped, and the rest share batches wherever that cannot change the picture.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine {

class Texture;
struct TextBlock;

enum class Brush { Flat, Shape, Picture, RoundedPicture, Glyph };
constexpr size_t BRUSH_COUNT = 5;

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Vec2 local;  ///< From the centre of the shape.
    Vec2 halfSize;
    Vec4 radii;
    Vec4 tuning;  ///< x is the sharpness of the edge; the rest depends on the brush.
    Vec4 color;   ///< Premultiplied, as is `edge`.
    Vec4 edge;
};

/// What two items must have in common to be drawn in one call.
struct DrawState {
    Brush brush;
    const Texture* texture;
    Area clip;

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    DrawState state;
    std::vector<DrawVertex> vertices;
};

/// What a widget hands down to everything drawn inside it.
struct Pen {
    Affine transform;
    Area clip = Area::Everything();
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
};

enum class Sweep { Left, Right, Top, Bottom, Radial };

/// The part of a shape or picture that shows.
struct Portion {
    float amount = 1;
    Sweep sweep = Sweep::Left;
};

struct Shape {
    Area area;
    Vec4 radii{0};  ///< Clockwise from the top left.
    Color from;
    Color to = from;
    bool sideways = false;
    float rim = 0;
    Color rimColor;
    float blur = 0;
    std::optional<float> shine;  ///< How far right of the centre a glint crosses.
    Area hole;                   ///< Left out, because something solid will lie over it.
};

struct Outline {
    float width = 0;
    Color color;
};

/// The part of a shape that nothing shows through, as its pen places it on the canvas.
struct SolidQuad {
    /// Round the quad, in order.
    std::array<Vec2, 4> corners;
    Area clip;
};

class DrawList {
public:
    explicit DrawList(float pixelsPerUnit = 1) : pixelsPerUnit(pixelsPerUnit) {}

    void AddShape(const Pen& pen, const Shape& shape, Portion portion = {});
    /// The shape gives the place, the corners and the tint. The texture must outlive the list.
    void AddPicture(const Pen& pen, const Shape& shape, const Texture& texture, const Area& uv,
                    Portion portion = {});
    void AddText(const Pen& pen, const TextBlock& text, Color color, const Outline& outline);

    /// An item joins the earliest batch of its kind that nothing drawn since, and under it, comes after, or
    /// starts one of its own right after the last batch under it.
    std::vector<DrawBatch> Batches() const;
    size_t VertexCount() const;
    /// Every shape drawn whole that lets nothing through, in the order drawn.
    const std::vector<SolidQuad>& Solids() const { return solids; }

private:
    struct Item : DrawBatch {
        Area bounds;
    };

    /// Null when the item cannot be seen.
    Item* NewItem(const Pen& pen, const Area& area, Brush brush, const Texture* texture = nullptr);
    void DropItemsUnder(const Pen& pen, const Shape& shape);
    DrawVertex StartVertex(const Pen& pen, const Shape& shape) const;

    float pixelsPerUnit;
    std::vector<Item> items;
    std::vector<SolidQuad> solids;
};

/// The part of a shape that nothing shows through; empty when there is none.
Area SolidPart(const Pen& pen, const Shape& shape);

}  // namespace engine
