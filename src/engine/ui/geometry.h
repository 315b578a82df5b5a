// Flat geometry for the interface: areas and transforms in canvas units.
// The canvas is 1080 units high, with its origin at the top left and y downwards. On a surface narrower than
// 4:3, a phone held upright, it is as wide as 4:3 at that height and as high as the surface then makes it.
#pragma once

#include "engine/math.h"

namespace engine {

constexpr float CANVAS_HEIGHT = 1080;
/// The narrowest canvas that the layouts fill.
constexpr float NARROWEST_CANVAS_WIDTH = CANVAS_HEIGHT * 4 / 3;

inline bool IsNarrowerThanCanvas(Vec2 pixels) {
    return pixels.x * CANVAS_HEIGHT < pixels.y * NARROWEST_CANVAS_WIDTH;
}
/// Pixels a canvas unit takes on a surface of that many pixels.
inline float PixelsPerCanvasUnit(Vec2 pixels) {
    pixels = glm::max(pixels, Vec2(1));
    return IsNarrowerThanCanvas(pixels) ? pixels.x / NARROWEST_CANVAS_WIDTH : pixels.y / CANVAS_HEIGHT;
}
/// The canvas's size in units on a surface of that many pixels.
inline Vec2 CanvasExtentOf(Vec2 pixels) {
    pixels = glm::max(pixels, Vec2(1));
    if (IsNarrowerThanCanvas(pixels))
        return {NARROWEST_CANVAS_WIDTH, pixels.y / pixels.x * NARROWEST_CANVAS_WIDTH};
    return {pixels.x / pixels.y * CANVAS_HEIGHT, CANVAS_HEIGHT};
}
/// A length that puts no limit on what it holds.
constexpr float UNBOUNDED = 1e5f;

struct Area {
    Vec2 min{0};
    Vec2 max{0};

    static Area Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    static Area Everything() { return {Vec2(-1e6f), Vec2(1e6f)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Area& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Area Grown(float by) const { return {min - by, max + by}; }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    Area Within(const Area& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Area Joined(const Area& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    bool operator==(const Area&) const = default;
};

/// Space on the four sides of something.
struct Edges {
    Vec2 before{0};  ///< Left and top.
    Vec2 after{0};   ///< Right and bottom.

    Vec2 Total() const { return before + after; }
};

struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine Move(Vec2 by) { return {.origin = by}; }

    Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    float Scale() const { return std::sqrt(std::abs(Determinant())); }

    /// The point that this transform takes to `p`; not a number when the transform is flat.
    Vec2 Undo(Vec2 p) const {
        const Vec2 d = p - origin;
        return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / Determinant();
    }
    Area Bounds(const Area& a) const {
        const Vec2 size = a.Size();
        return Area::Around((*this)(a.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
};

}  // namespace engine
