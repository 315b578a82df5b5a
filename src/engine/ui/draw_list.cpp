#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// A plain rectangle this large is worth a draw call of its own with the cheapest brush.
constexpr float FLAT_AREA = 400 * 400;
constexpr float SHINE_STRENGTH = 0.55f;
// An outline hangs a little low, which lifts the letters off the picture behind.
constexpr float OUTLINE_DROP = 0.45f;
constexpr float FAINTEST_FIELD = 0.06f;
constexpr float TURN = 2 * PI;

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
    const auto rim = [&](float turns) {
        const Vec2 direction(std::sin(turns * TURN), -std::cos(turns * TURN));
        return area.Centre() +
               direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.Size() / 2.f;
    };
    std::vector<Vec2> fan{area.Centre(), rim(0)};
    for (float corner = 0.125f; corner < amount; corner += 0.25f) fan.push_back(rim(corner));
    fan.push_back(rim(amount));
    return fan;
}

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

template <class MakeVertex>
void AddFan(DrawBatch& batch, const std::vector<Vec2>& points, MakeVertex vertexAt) {
    const DrawVertex hub = vertexAt(points[0]);
    for (size_t i = 2; i < points.size(); ++i) {
        batch.vertices.insert(batch.vertices.end(), {hub, vertexAt(points[i - 1]), vertexAt(points[i])});
    }
}

Vec2 FractionOf(const Area& area, Vec2 point) {
    return (point - area.min) / area.Size();
}

}  // namespace

size_t DrawList::VertexCount() const {
    size_t count = 0;
    for (const DrawBatch& batch : batches) count += batch.vertices.size();
    return count;
}

DrawBatch* DrawList::BatchFor(const Pen& pen, const Area& area, Brush brush, const Texture* texture) {
    const Area bounds = pen.transform.Bounds(area).Within(pen.clip);
    if (bounds.Empty() || area.Empty() || pen.alpha <= 0) return nullptr;

    DrawBatch* chosen = nullptr;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->brush == brush && batch->texture == texture && batch->clip == pen.clip) chosen = &*batch;
        if (std::ranges::any_of(batch->items, [&](const Area& item) { return item.Overlaps(bounds); })) break;
    }
    if (!chosen) chosen = &batches.emplace_back(DrawBatch{brush, texture, pen.clip});
    chosen->items.push_back(bounds);
    return chosen;
}

DrawVertex DrawList::StartVertex(const Pen& pen, const Shape& shape) const {
    const Vec2 half = shape.area.Size() / 2.f;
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
                      size.x * size.y >= FLAT_AREA;
    const Area covered = flat ? shape.area : shape.area.Grown(0.5f / vertex.tuning.x);
    DrawBatch* batch = BatchFor(pen, covered, flat ? Brush::Flat : Brush::Shape);
    if (!batch) return;

    vertex.tuning = {vertex.tuning.x, shape.rim, shape.shine.value_or(0), shape.shine ? SHINE_STRENGTH : 0};
    vertex.edge = Premultiplied(shape.rimColor, pen);
    const Vec4 from = Premultiplied(shape.from, pen), to = Premultiplied(shape.to, pen);
    AddFan(*batch, Visible(covered, portion), [&](Vec2 point) {
        vertex.position = pen.transform(point);
        vertex.local = point - shape.area.Centre();
        vertex.color = glm::mix(from, to, FractionOf(covered, point)[shape.sideways ? 0 : 1]);
        return vertex;
    });
}

void DrawList::AddPicture(const Pen& pen, const Shape& shape, const Texture& texture, const Area& uv,
                          Portion portion) {
    if (portion.amount <= 0) return;
    const Brush brush = shape.radii == Vec4(0) ? Brush::Picture : Brush::RoundedPicture;
    DrawBatch* batch = BatchFor(pen, shape.area, brush, &texture);
    if (!batch) return;

    DrawVertex vertex = StartVertex(pen, shape);
    vertex.tuning.y = pen.grey;
    vertex.color = Premultiplied(shape.from, pen);
    AddFan(*batch, Visible(shape.area, portion), [&](Vec2 point) {
        vertex.position = pen.transform(point);
        vertex.local = point - shape.area.Centre();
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
    DrawBatch* batch = BatchFor(pen, ink.Grown(outline.width), Brush::Glyph);
    if (!batch) return;

    const float fieldSpan = 2 * GlyphAtlas::SPREAD * size;
    const auto addGlyphs = [&](float thicken, auto colorOf) {
        DrawVertex vertex{.tuning = {fieldSpan * pixelsPerUnit * pen.transform.Scale() / 1.3f,
                                     std::max(0.5f - thicken / fieldSpan, FAINTEST_FIELD), 0, 0}};
        for (const PlacedGlyph& glyph : text.glyphs) {
            const Font::Sprite& sprite = glyph.font->SpriteOf(glyph.character);
            if (sprite.uv.Empty()) continue;
            const Vec2 origin = glyph.pen + Vec2(0, thicken * OUTLINE_DROP);
            vertex.color = Premultiplied(colorOf(glyph), pen);
            AddFan(*batch, Corners(sprite.quad), [&](Vec2 point) {
                vertex.position = pen.transform(origin + point * size);
                vertex.uv = sprite.uv.min + sprite.uv.Size() * FractionOf(sprite.quad, point);
                return vertex;
            });
        }
    };
    const Color edge{outline.color.r, outline.color.g, outline.color.b, outline.color.a * color.a};
    if (outline.width > 0) addGlyphs(outline.width, [&](const PlacedGlyph&) { return edge; });
    addGlyphs(0, [&](const PlacedGlyph& glyph) { return glyph.color.value_or(color); });
}

}  // namespace engine
