// What the interface looks like this frame, as batches of triangles. Needs no window.
// An item joins an earlier batch of its kind whenever nothing drawn since lies under it.
#pragma once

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

struct DrawBatch {
    Brush brush;
    const Texture* texture;
    Area clip;
    std::vector<Area> items;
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
};

struct Outline {
    float width = 0;
    Color color;
};

class DrawList {
public:
    explicit DrawList(float pixelsPerUnit = 1) : pixelsPerUnit(pixelsPerUnit) {}

    void AddShape(const Pen& pen, const Shape& shape, Portion portion = {});
    /// The shape gives the place, the corners and the tint. The texture must outlive the list.
    void AddPicture(const Pen& pen, const Shape& shape, const Texture& texture, const Area& uv,
                    Portion portion = {});
    void AddText(const Pen& pen, const TextBlock& text, Color color, const Outline& outline);

    const std::vector<DrawBatch>& Batches() const { return batches; }
    size_t VertexCount() const;

private:
    /// Null when the item cannot be seen.
    DrawBatch* BatchFor(const Pen& pen, const Area& area, Brush brush, const Texture* texture = nullptr);
    DrawVertex StartVertex(const Pen& pen, const Shape& shape) const;

    float pixelsPerUnit;
    std::vector<DrawBatch> batches;
};

}  // namespace engine
