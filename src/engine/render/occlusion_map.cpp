#include "engine/render/occlusion_map.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Deeper than any depth the buffer can hold: nothing is hidden there.
constexpr float OPEN = 2;

Vec3 Turn(Vec3 direction, const OcclusionMap::Rows& rows) {
    const Vec4 way(direction, 0);
    return {glm::dot(rows[0], way), glm::dot(rows[1], way), glm::dot(rows[2], way)};
}

/// In front of the near plane, where GL draws it.
bool IsDrawn(Vec4 clip) {
    return clip.w > 0 && clip.z >= -clip.w;
}

/// How far off the picture, in its own widths, a solid is followed.
constexpr float GUARD = 4;
/// The sides that a point in clip space must lie on, as planes that it must not lie below: the near plane
/// first, as the others mean nothing behind the eye.
constexpr Vec4 CLIPPING_PLANES[] = {
    {0, 0, 1, 1}, {1, 0, 0, GUARD}, {-1, 0, 0, GUARD}, {0, 1, 0, GUARD}, {0, -1, 0, GUARD},
};
/// A triangle cut by each of those gains at most one corner.
constexpr int MOST_CORNERS = 3 + std::size(CLIPPING_PLANES);

struct Corners {
    std::array<Vec4, MOST_CORNERS> at;
    int count = 0;
};

Corners Clipped(const Corners& corners, Vec4 plane) {
    Corners kept;
    for (int k = 0; k < corners.count; ++k) {
        const Vec4 from = corners.at[k], to = corners.at[(k + 1) % corners.count];
        const float atFrom = glm::dot(plane, from), atTo = glm::dot(plane, to);
        // Only rounding would make a cut triangle turn back on itself; what is left then counts for nothing.
        if (kept.count + 2 > MOST_CORNERS) return {};
        if (atFrom >= 0) kept.at[kept.count++] = from;
        if ((atFrom >= 0) != (atTo >= 0))
            kept.at[kept.count++] = from + (to - from) * (atFrom / (atFrom - atTo));
    }
    return kept;
}

}  // namespace

Vec3 OcclusionMap::Place(Vec3 position, const Rows& rows) {
    const Vec4 point(position, 1);
    return {glm::dot(rows[0], point), glm::dot(rows[1], point), glm::dot(rows[2], point)};
}

void OcclusionMap::Begin(const Mat4& toClip, int height, float aspect) {
    viewProjection = toClip;
    size = {std::max(1, static_cast<int>(std::round(static_cast<float>(height) * aspect))),
            std::max(1, height)};
    depths.assign(static_cast<size_t>(size.x + 2) * (size.y + 2), OPEN);
    farthest.clear();
}

void OcclusionMap::Add(const Mesh& mesh, const Rows& rows, bool cullsBack, bool isMirrored) {
    clips.clear();
    for (const Vertex& vertex : mesh.vertices)
        clips.push_back(viewProjection * Vec4(Place(vertex.position, rows), 1));
    AddPlaced(clips, mesh.indices, cullsBack, isMirrored);
}

void OcclusionMap::AddPlaced(std::span<const Vec4> placed, std::span<const uint32_t> indices, bool cullsBack,
                             bool isMirrored) {
    // The centres of the frame's cells lie half a cell past the picture's sides, so a triangle more than a
    // cell beyond a side covers none: with its corners in front of the eye, all between them lies there too.
    const Vec2 reach = 1.0f + 4.0f / Vec2(size);
    const auto isBeyondASide = [&](const Corners& corners) {
        bool left = true, right = true, below = true, above = true;
        for (int k = 0; k < 3; ++k) {
            const Vec4 clip = corners.at[k];
            if (clip.w <= 0) return false;
            left = left && clip.x < -reach.x * clip.w;
            right = right && clip.x > reach.x * clip.w;
            below = below && clip.y < -reach.y * clip.w;
            above = above && clip.y > reach.y * clip.w;
        }
        return left || right || below || above;
    };
    const auto isWithinAllPlanes = [](const Corners& corners) {
        for (int k = 0; k < 3; ++k) {
            for (const Vec4& plane : CLIPPING_PLANES) {
                if (glm::dot(plane, corners.at[k]) < 0) return false;
            }
        }
        return true;
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Corners corners{.count = 3};
        for (int k = 0; k < 3; ++k) corners.at[k] = placed[indices[i + k]];
        if (isBeyondASide(corners)) continue;
        // Cut at the near plane, so that what lies in front of the eye counts, and a little way off the
        // picture's sides, so that what is left stays within the reach of a float's precision.
        if (!isWithinAllPlanes(corners)) {
            for (const Vec4& plane : CLIPPING_PLANES) {
                corners = Clipped(corners, plane);
                if (corners.count < 3) break;
            }
            if (corners.count < 3) continue;
        }
        std::array<Vec3, MOST_CORNERS> ndc;
        float twiceArea = 0;
        for (int k = 0; k < corners.count; ++k) ndc[k] = Vec3(corners.at[k]) / corners.at[k].w;
        for (int k = 0; k < corners.count; ++k) {
            const Vec3 a = ndc[k], b = ndc[(k + 1) % corners.count];
            twiceArea += a.x * b.y - a.y * b.x;
        }
        // Front faces wind clockwise on the screen, or the other way in a mirror.
        const bool isFront = (twiceArea < 0) != isMirrored;
        if (cullsBack && !isFront) continue;
        for (int k = 2; k < corners.count; ++k) Fill({ndc[0], ndc[k - 1], ndc[k]});
    }
}

void OcclusionMap::Fill(const std::array<Vec3, 3>& ndc) {
    std::array<Vec3, 3> at;
    for (int k = 0; k < 3; ++k) {
        at[k] = {(ndc[k].x * 0.5f + 0.5f) * static_cast<float>(size.x) + 1,
                 (ndc[k].y * 0.5f + 0.5f) * static_cast<float>(size.y) + 1, ndc[k].z * 0.5f + 0.5f};
    }
    const auto edge = [](Vec3 from, Vec3 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float area = edge(at[0], at[1], at[2]);
    if (area == 0) return;
    if (area < 0) std::swap(at[1], at[2]);
    const float whole = std::abs(area);

    const glm::ivec2 low =
        glm::max(glm::ivec2(glm::floor(glm::min(Vec2(at[0]), glm::min(Vec2(at[1]), Vec2(at[2]))))), 0);
    const glm::ivec2 high =
        glm::min(glm::ivec2(glm::ceil(glm::max(Vec2(at[0]), glm::max(Vec2(at[1]), Vec2(at[2]))))), size + 1);
    if (low.x > high.x || low.y > high.y) return;
    for (int y = low.y; y <= high.y; ++y) {
        // The centres that the triangle holds in a row lie in one run, bounded on each side by an edge that
        // rises across the rows. The test below alone decides: the run is taken a cell wider for its
        // rounding, and an edge nearly level bounds nothing.
        const double middle = static_cast<double>(y) + 0.5;
        int first = low.x, last = high.x;
        for (int k = 0; k < 3; ++k) {
            const Vec3 from = at[k], to = at[(k + 1) % 3];
            const double rise = static_cast<double>(to.y) - from.y;
            if (std::abs(rise) < 1) continue;
            const double crossing =
                from.x + (static_cast<double>(to.x) - from.x) * (middle - from.y) / rise - 0.5;
            const double bound = std::clamp(crossing, low.x - 2.0, high.x + 2.0);
            if (rise > 0)
                last = std::min(last, static_cast<int>(std::floor(bound)) + 1);
            else
                first = std::max(first, static_cast<int>(std::ceil(bound)) - 1);
        }
        for (int x = first; x <= last; ++x) {
            const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float w0 = edge(at[1], at[2], centre), w1 = edge(at[2], at[0], centre),
                        w2 = edge(at[0], at[1], centre);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float depth = (w0 * at[0].z + w1 * at[1].z + w2 * at[2].z) / whole;
            float& held = depths[static_cast<size_t>(y) * (size.x + 2) + x];
            held = std::min(held, depth);
        }
    }
}

void OcclusionMap::Finish() {
    // The depths reach a cell past each side of the picture, so that a cell at its edge has neighbours all
    // round. The deepest of three across, then of three of those down.
    const size_t stride = static_cast<size_t>(size.x) + 2;
    across.resize(static_cast<size_t>(size.x) * (size.y + 2));
    for (size_t y = 0; y < static_cast<size_t>(size.y) + 2; ++y) {
        const float* row = &depths[y * stride];
        for (size_t x = 0; x < static_cast<size_t>(size.x); ++x)
            across[y * size.x + x] = std::max({row[x], row[x + 1], row[x + 2]});
    }
    farthest.resize(static_cast<size_t>(size.x) * size.y);
    for (size_t at = 0; at < farthest.size(); ++at)
        farthest[at] = std::max({across[at], across[at + size.x], across[at + 2 * size.x]});
}

std::optional<OcclusionMap::Cover> OcclusionMap::CellsOf(const Bounds& box, const Rows& rows,
                                                         bool atInfinity) const {
    std::array<Vec4, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        corners[corner] = atInfinity ? viewProjection * Vec4(Turn(point, rows), 0)
                                     : viewProjection * Vec4(Place(point, rows), 1);
    }
    Vec2 low(1e30f), high(-1e30f);
    float nearest = 1;
    const auto hold = [&](Vec4 clip) {
        const Vec3 ndc = Vec3(clip) / clip.w;
        low = glm::min(low, Vec2(ndc));
        high = glm::max(high, Vec2(ndc));
        if (!atInfinity) nearest = std::min(nearest, ndc.z * 0.5f + 0.5f);
    };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = corners[corner];
        if (IsDrawn(clip)) {
            hold(clip);
            continue;
        }
        // Directions behind the eye reach every way across the picture.
        if (atInfinity) return Cover{{0, 0}, size - 1, 0};
        // The part in front of the near plane ends where the box's edges cross it.
        for (int axis : {1, 2, 4}) {
            const Vec4 other = corners[corner ^ axis];
            if (!IsDrawn(other)) continue;
            const float at = clip.z + clip.w, to = other.z + other.w;
            hold(clip + (other - clip) * (at / (at - to)));
        }
    }
    if (low.x > high.x) return std::nullopt;
    const Vec2 scale(size);
    const glm::ivec2 first =
        glm::max(glm::ivec2(glm::floor((glm::max(low, -2.0f) * 0.5f + 0.5f) * scale)), 0);
    const glm::ivec2 last =
        glm::min(glm::ivec2(glm::floor((glm::min(high, 2.0f) * 0.5f + 0.5f) * scale)), size - 1);
    if (first.x > last.x || first.y > last.y) return std::nullopt;
    return Cover{first, last, nearest};
}

bool OcclusionMap::Hides(const Bounds& box, const Rows& rows, bool atInfinity) const {
    if (farthest.empty()) return false;
    const std::optional<Cover> cells = CellsOf(box, rows, atInfinity);
    if (!cells) return true;
    for (int y = cells->first.y; y <= cells->last.y; ++y) {
        for (int x = cells->first.x; x <= cells->last.x; ++x) {
            if (farthest[static_cast<size_t>(y) * size.x + x] >= cells->nearest) return false;
        }
    }
    return true;
}

bool OcclusionMap::Open(const Bounds& box, const Rows& rows, std::vector<glm::ivec2>& columns) const {
    const std::optional<Cover> cells = CellsOf(box, rows, false);
    if (!cells) return false;
    bool isOpen = false;
    for (int x = cells->first.x; x <= cells->last.x; ++x) {
        for (int y = cells->first.y; y <= cells->last.y; ++y) {
            if (!farthest.empty() && farthest[static_cast<size_t>(y) * size.x + x] < cells->nearest) continue;
            columns[x] = {std::min(columns[x].x, y), std::max(columns[x].y, y)};
            isOpen = true;
        }
    }
    return isOpen;
}

void OcclusionMap::OpenToInfinity(std::vector<glm::ivec2>& columns) const {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (!farthest.empty() && farthest[static_cast<size_t>(y) * size.x + x] < 1) continue;
            columns[x] = {std::min(columns[x].x, y), std::max(columns[x].y, y)};
        }
    }
}

}  // namespace engine
