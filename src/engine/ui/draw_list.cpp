/*
 * Turns shapes, pictures and text into triangles, and gathers them into few draw calls. Each Add
 * method makes one item through NewItem, which clips its bounds and refuses what cannot be seen,
 * then fills it with fans of vertices already moved by the pen's transform. Items are kept in the
 * order they were added, so callers must go from back to front. A large opaque shape removes
 * earlier items it covers. Batches then merges items of equal state wherever that leaves
 * overlapping ones in order.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// A shape this large is worth a draw call with the cheapest brush, and a search for what it hides.
constexpr float LARGE_AREA = 400 * 400;
constexpr float SHINE_STRENGTH = 0.55f;
// An outline hangs a little low, which lifts the letters off the picture behind.
constexpr float OUTLINE_DROP = 0.45f;
constexpr float FAINTEST_FIELD = 0.06f;
constexpr float TURN = 2 * PI;

// Alpha is multiplied into all four channels, after brightness has been capped at 1. Orange (1,
// 0.5, 0) at alpha 0.5 gives (0.5, 0.25, 0, 0.5).
Vec4 Premultiplied(Color color, const Pen& pen) {
    Vec3 rgb(color.r, color.g, color.b);
    if (pen.grey) rgb = Vec3(glm::dot(rgb, Vec3(0.3f, 0.55f, 0.15f)));
    return Vec4(glm::min(rgb * pen.brightness, 1.f), 1) * color.a * pen.alpha;
}

std::vector<Vec2> Corners(const Area& a) {
    return {a.min, {a.max.x, a.min.y}, a.max, {a.min.x, a.max.y}};
}

/// A fan from the centre, clockwise from twelve o'clock.
std::vector<Vec2> Wedge(const Area& area, float amount) {
    // Dividing by the longer component pushes the circle out to the rectangle: an eighth of a turn
    // gives (1, -1), the top right corner, as y grows downwards.
    const auto rim = [&](float turns) {
        const Vec2 direction(std::sin(turns * TURN), -std::cos(turns * TURN));
        return area.Centre() +
               direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.Size() / 2.f;
    };
    std::vector<Vec2> fan{area.Centre(), rim(0)};
    // Each corner passed needs its own point, or the fan would cut it off. An amount of 0.5 passes
    // those at 0.125 and 0.375.
    for (float corner = 0.125f; corner < amount; corner += 0.25f) fan.push_back(rim(corner));
    fan.push_back(rim(amount));
    return fan;
}

// The sweep names the side that stays: Left at 0.25 keeps the left quarter.
std::vector<Vec2> Visible(Area area, Portion portion) {
    if (portion.amount >= 1) return Corners(area);
    const Vec2 hidden = area.Size() * (1 - portion.amount);
    switch (portion.sweep) {
        case Sweep::Left: area.max.x -= hidden.x; break;
        case Sweep::Right: area.min.x += hidden.x; break;
        case Sweep::Top: area.max.y -= hidden.y; break;
        case Sweep::Bottom: area.min.y += hidden.y; break;
        case Sweep::Radial: return Wedge(area, portion.amount);
    }
    return Corners(area);
}

// Every triangle starts at the first point, so the outline must be convex or wholly visible from
// there. Four points give two triangles.
template <class MakeVertex>
void AddFan(DrawBatch& item, const std::vector<Vec2>& points, MakeVertex vertexAt) {
    const DrawVertex hub = vertexAt(points[0]);
    for (size_t i = 2; i < points.size(); ++i) {
        item.vertices.insert(item.vertices.end(), {hub, vertexAt(points[i - 1]), vertexAt(points[i])});
    }
}

Vec2 FractionOf(const Area& area, Vec2 point) {
    return (point - area.min) / area.Size();
}

}  // namespace

size_t DrawList::VertexCount() const {
    size_t count = 0;
    for (const Item& item : items) count += item.vertices.size();
    return count;
}

// Empty when the shape is see-through or blurred. A radius of 20 on a tall enough shape takes 20 *
// 0.3 + 2 = 8 units off each side.
Area SolidPart(const Pen& pen, const Shape& shape) {
    // A rounded corner reaches three tenths of its radius in along the diagonal.
    constexpr float CORNER_REACH = 0.3f, SOFT_EDGE = 2;
    if (std::min({pen.alpha, shape.from.a, shape.to.a}) < 1 || shape.blur > 0) return {};
    const Vec4 radii = shape.radii;
    const float radius = std::min(std::max({radii.x, radii.y, radii.z, radii.w}), shape.area.Size().y / 2);
    return shape.area.Grown(-radius * CORNER_REACH - SOFT_EDGE);
}

// Looks back from the last batch to the nearest one the item touches, which it may join but not
// pass. Two separate cards, each a picture under a text with matching states, make two batches
// instead of four: the second picture passes the first text, which it does not touch. `drawnIn`
// runs parallel to `batches`, so both must be inserted into at the same index.
std::vector<DrawBatch> DrawList::Batches() const {
    std::vector<DrawBatch> batches;
    std::vector<std::vector<Area>> drawnIn;
    // Two things that come within a pixel of each other may both shade the pixel between them.
    const float pixel = 1 / pixelsPerUnit;
    for (const Item& item : items) {
        const Area reach = item.bounds.Grown(pixel);
        const auto isUnder = [&](const Area& earlier) { return earlier.Overlaps(reach); };
        // Nothing after the last batch that lies under it does, so it may be drawn anywhere past that one.
        std::optional<size_t> chosen;
        size_t earliest = 0;
        for (size_t i = batches.size(); i-- > 0;) {
            // Tested before the overlap, since an item may join the very batch it lies on: its
            // vertices go in after. Going on overwrites the choice, so the earliest match wins.
            if (batches[i].state == item.state) chosen = i;
            if (std::ranges::any_of(drawnIn[i], isUnder)) {
                earliest = i + 1;
                break;
            }
        }
        // One of its own goes as early as it may, so that what is drawn over the next card of a row can join
        // what is drawn over this one.
        if (!chosen) {
            chosen = earliest;
            batches.insert(batches.begin() + static_cast<std::ptrdiff_t>(earliest), {item.state});
            drawnIn.insert(drawnIn.begin() + static_cast<std::ptrdiff_t>(earliest), std::vector<Area>{});
        }
        std::ranges::copy(item.vertices, std::back_inserter(batches[*chosen].vertices));
        drawnIn[*chosen].push_back(item.bounds);
    }
    return batches;
}

// Null when nothing would show. The pointer is meant for filling the item straight away, before
// `items` changes again.
DrawList::Item* DrawList::NewItem(const Pen& pen, const Area& area, Brush brush, const Texture* texture) {
    const Area bounds = pen.transform.Bounds(area).Within(pen.clip);
    if (bounds.Empty() || area.Empty() || pen.alpha <= 0) return nullptr;
    return &items.emplace_back(Item{{{brush, texture, pen.clip}}, bounds});
}

void DrawList::DropItemsUnder(const Pen& pen, const Shape& shape) {
    const Area solid = SolidPart(pen, shape);
    // The bounds of a turned shape are larger than the shape, and would remove items still showing
    // past its edges.
    const bool upright = pen.transform.x.y == 0 && pen.transform.y.x == 0;
    // Measured after shrinking and before the transform: a square of 400 leaves 396 * 396, which
    // is too small.
    if (!upright || solid.Empty() || solid.Size().x * solid.Size().y < LARGE_AREA) return;
    const Area hidden = pen.transform.Bounds(solid).Within(pen.clip);
    std::erase_if(items, [&](const Item& item) { return item.bounds.Within(hidden) == item.bounds; });
}

DrawVertex DrawList::StartVertex(const Pen& pen, const Shape& shape) const {
    const Vec2 half = shape.area.Size() / 2.f;
    // One screen pixel in the shape's own units. It divides by the scale, so AddShape turns away a
    // scale of zero first.
    const float pixel = 1 / (pixelsPerUnit * pen.transform.Scale());
    return {.halfSize = half,
            .radii = glm::min(shape.radii, std::min(half.x, half.y)),
            .tuning = {1 / std::max(shape.blur, 1.5f * pixel), 0, 0, 0}};
}

void DrawList::AddShape(const Pen& pen, const Shape& shape, Portion portion) {
    if (shape.area.Empty() || portion.amount <= 0 || pen.transform.Scale() == 0) return;
    DrawVertex vertex = StartVertex(pen, shape);
    const Vec2 size = shape.area.Size();
    const bool flat = shape.radii == Vec4(0) && shape.rim == 0 && shape.blur == 0 && !shape.shine &&
                      size.x * size.y >= LARGE_AREA;
    // Room for the outer half of the soft edge: a blur of 10 grows the area by 5.
    const Area covered = flat ? shape.area : shape.area.Grown(0.5f / vertex.tuning.x);
    // Has to come before NewItem, or the new item could be removed as lying under itself.
    if (portion.amount >= 1) DropItemsUnder(pen, shape);
    Item* item = NewItem(pen, covered, flat ? Brush::Flat : Brush::Shape);
    if (!item) return;
    if (const Area solid = SolidPart(pen, shape); portion.amount >= 1 && !solid.Empty()) {
        const std::vector<Vec2> corners = Corners(solid);
        solids.push_back({{pen.transform(corners[0]), pen.transform(corners[1]), pen.transform(corners[2]),
                           pen.transform(corners[3])},
                          pen.clip});
    }

    // A strength of 0 tells a shape without shine from one whose shine stands at 0.
    vertex.tuning = {vertex.tuning.x, shape.rim, shape.shine.value_or(0), shape.shine ? SHINE_STRENGTH : 0};
    vertex.edge = Premultiplied(shape.rimColor, pen);
    const Vec4 from = Premultiplied(shape.from, pen), to = Premultiplied(shape.to, pen);
    const auto vertexAt = [&](Vec2 point) {
        vertex.position = pen.transform(point);
        vertex.local = point - shape.area.Centre();
        vertex.color = glm::mix(from, to, FractionOf(covered, point)[shape.sideways ? 0 : 1]);
        return vertex;
    };
    const Area hole = shape.hole.Within(covered);
    if (hole.Empty()) return AddFan(*item, Visible(covered, portion), vertexAt);

    // Four quads frame the hole, so no pixels are shaded inside it. Both corner lists run the same
    // way round, which pairs them up.
    const std::vector<Vec2> outer = Corners(covered), inner = Corners(hole);
    for (size_t side = 0; side < outer.size(); ++side) {
        const size_t next = (side + 1) % outer.size();
        AddFan(*item, {outer[side], outer[next], inner[next], inner[side]}, vertexAt);
    }
}

void DrawList::AddPicture(const Pen& pen, const Shape& shape, const Texture& texture, const Area& uv,
                          Portion portion) {
    if (portion.amount <= 0) return;
    const Brush brush = shape.radii == Vec4(0) ? Brush::Picture : Brush::RoundedPicture;
    Item* item = NewItem(pen, shape.area, brush, &texture);
    if (!item) return;

    DrawVertex vertex = StartVertex(pen, shape);
    // Premultiplied greys only the tint, so the flag travels along for the texture's own colours.
    vertex.tuning.y = pen.grey;
    vertex.color = Premultiplied(shape.from, pen);
    AddFan(*item, Visible(shape.area, portion), [&](Vec2 point) {
        vertex.position = pen.transform(point);
        vertex.local = point - shape.area.Centre();
        // Measured against the whole area, so a partial picture is cut off and not squeezed.
        vertex.uv = uv.min + uv.Size() * FractionOf(shape.area, point);
        return vertex;
    });
}

void DrawList::AddText(const Pen& pen, const TextBlock& text, Color color, const Outline& outline) {
    if (text.glyphs.empty()) return;
    const float size = text.fontSize;
    Area ink{text.glyphs[0].pen, text.glyphs[0].pen};
    for (const PlacedGlyph& glyph : text.glyphs) {
        const Area quad = glyph.font->SpriteOf(glyph.character).quad.Grown(-GlyphAtlas::SPREAD);
        if (!quad.Empty()) ink = ink.Joined({glyph.pen + quad.min * size, glyph.pen + quad.max * size});
    }
    Item* item = NewItem(pen, ink.Grown(outline.width), Brush::Glyph);
    if (!item) return;

    const float fieldSpan = 2 * GlyphAtlas::SPREAD * size;
    const auto addGlyphs = [&](float thicken, auto colorOf) {
        // The letter's edge lies at 0.5 in the field, and a lower threshold thickens it: an
        // outline of 2 over a span of 10 gives 0.3. FAINTEST_FIELD limits how far that goes.
        DrawVertex vertex{.tuning = {fieldSpan * pixelsPerUnit * pen.transform.Scale() / 1.3f,
                                     std::max(0.5f - thicken / fieldSpan, FAINTEST_FIELD), 0, 0}};
        for (const PlacedGlyph& glyph : text.glyphs) {
            const Font::Sprite& sprite = glyph.font->SpriteOf(glyph.character);
            if (sprite.uv.Empty()) continue;
            const Vec2 origin = glyph.pen + Vec2(0, thicken * OUTLINE_DROP);
            vertex.color = Premultiplied(colorOf(glyph), pen);
            AddFan(*item, Corners(sprite.quad), [&](Vec2 point) {
                vertex.position = pen.transform(origin + point * size);
                vertex.uv = sprite.uv.min + sprite.uv.Size() * FractionOf(sprite.quad, point);
                return vertex;
            });
        }
    };
    const Color edge{outline.color.r, outline.color.g, outline.color.b, outline.color.a * color.a};
    // All outlines go in before any letter, so none covers its neighbour's face.
    if (outline.width > 0) addGlyphs(outline.width, [&](const PlacedGlyph&) { return edge; });
    addGlyphs(0, [&](const PlacedGlyph& glyph) { return glyph.color.value_or(color); });
}

}  // namespace engine
