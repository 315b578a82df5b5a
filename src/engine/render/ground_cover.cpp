#include "engine/render/ground_cover.h"

#include <algorithm>

namespace engine {
namespace {

/// In doubles: what is left of a triangle is cut up once for each cover, and must still add up.
using Point = glm::dvec2;
/// Convex, counter-clockwise.
using Polygon = std::vector<Point>;

/// How far out of level, as a share of the layer's width, a layer may lie and still count as flat.
constexpr double LEVEL = 1e-4;
/// Taking away two covers that share an edge leaves a sliver along it of no area but rounding's, as a share
/// of the triangle's.
constexpr double SLIVER = 1e-9;
/// A triangle that its covers leave in more pieces than this is kept, as not worth the time.
constexpr size_t MOST_PIECES = 64;

double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

double Area(const Polygon& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

/// The part of `polygon` to the left of the line from `from` to `to`, or to its right.
Polygon Clip(const Polygon& polygon, Point from, Point to, bool keepsLeft) {
    Polygon kept;
    const auto side = [&](Point point) {
        const double left = Cross(to - from, point - from);
        return keepsLeft ? left : -left;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double atA = side(a), atB = side(b);
        if (atA >= 0) kept.push_back(a);
        if ((atA >= 0) != (atB >= 0)) kept.push_back(a + (b - a) * (atA / (atA - atB)));
    }
    return kept;
}

struct Cover {
    std::array<Point, 3> corners;
    Point low, high;
};

/// Adds to `left` what lies of `polygon` outside the cover, in convex pieces of more than `smallest`.
void Subtract(const Polygon& polygon, const Cover& cover, double smallest, std::vector<Polygon>& left) {
    Polygon inside = polygon;
    for (int k = 0; k < 3 && inside.size() >= 3; ++k) {
        const Point from = cover.corners[k], to = cover.corners[(k + 1) % 3];
        Polygon outside = Clip(inside, from, to, false);
        if (outside.size() >= 3 && Area(outside) > smallest) left.push_back(std::move(outside));
        inside = Clip(inside, from, to, true);
    }
}

glm::dvec3 Place(Vec3 position, const std::array<Vec4, 3>& rows) {
    const Vec4 point(position, 1);
    return {glm::dot(rows[0], point), glm::dot(rows[1], point), glm::dot(rows[2], point)};
}

}  // namespace

std::vector<uint32_t> UncoveredTriangles(const PlacedMesh& layer, const std::vector<PlacedMesh>& covers) {
    const Mesh& mesh = *layer.mesh;
    std::vector<Point> flat;
    flat.reserve(mesh.vertices.size());
    double lowest = 1e300, highest = -1e300;
    Point low(1e300), high(-1e300);
    for (const Vertex& vertex : mesh.vertices) {
        const glm::dvec3 at = Place(vertex.position, layer.rows);
        flat.emplace_back(at.x, at.z);
        low = glm::min(low, flat.back());
        high = glm::max(high, flat.back());
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
    }

    std::vector<Cover> pieces;
    for (const PlacedMesh& cover : covers) {
        const Mesh& over = *cover.mesh;
        for (size_t i = 0; i + 2 < over.indices.size(); i += 3) {
            Cover piece{};
            for (int k = 0; k < 3; ++k) {
                const glm::dvec3 at = Place(over.vertices[over.indices[i + k]].position, cover.rows);
                piece.corners[k] = {at.x, at.z};
                lowest = std::min(lowest, at.y);
                highest = std::max(highest, at.y);
            }
            const double area = Area({piece.corners.begin(), piece.corners.end()});
            if (area == 0) continue;
            if (area < 0) std::swap(piece.corners[1], piece.corners[2]);
            piece.low = glm::min(piece.corners[0], glm::min(piece.corners[1], piece.corners[2]));
            piece.high = glm::max(piece.corners[0], glm::max(piece.corners[1], piece.corners[2]));
            pieces.push_back(piece);
        }
    }
    const double width = std::max(high.x - low.x, high.y - low.y);
    if (pieces.empty() || !(highest - lowest <= LEVEL * width)) return mesh.indices;

    std::vector<uint32_t> kept;
    std::vector<Polygon> left, next;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Polygon triangle{flat[mesh.indices[i]], flat[mesh.indices[i + 1]], flat[mesh.indices[i + 2]]};
        const double area = Area(triangle);
        if (area < 0) std::swap(triangle[1], triangle[2]);
        const Point from = glm::min(triangle[0], glm::min(triangle[1], triangle[2]));
        const Point to = glm::max(triangle[0], glm::max(triangle[1], triangle[2]));
        left.assign(1, triangle);
        for (const Cover& cover : pieces) {
            if (left.empty() || left.size() > MOST_PIECES) break;
            if (glm::any(glm::lessThan(cover.high, from)) || glm::any(glm::greaterThan(cover.low, to)))
                continue;
            next.clear();
            for (const Polygon& polygon : left) Subtract(polygon, cover, SLIVER * std::abs(area), next);
            std::swap(left, next);
        }
        if (!left.empty() || area == 0)
            kept.insert(kept.end(), mesh.indices.begin() + i, mesh.indices.begin() + i + 3);
    }
    return kept;
}

}  // namespace engine
