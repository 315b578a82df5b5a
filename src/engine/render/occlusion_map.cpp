#include "engine/render/occlusion_map.h"

#include <algorithm>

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

}  // namespace

Vec3 OcclusionMap::Place(Vec3 position, const Rows& rows) {
    const Vec4 point(position, 1);
    return {glm::dot(rows[0], point), glm::dot(rows[1], point), glm::dot(rows[2], point)};
}

void OcclusionMap::Begin(const Mat4& toClip, int height, float aspect) {
    viewProjection = toClip;
    size = {std::max(1, static_cast<int>(std::round(static_cast<float>(height) * aspect))),
            std::max(1, height)};
    depths.assign(static_cast<size_t>(size.x) * size.y, OPEN);
    farthest.clear();
}

void OcclusionMap::Add(const Mesh& mesh, const Rows& rows, bool cullsBack, bool isMirrored) {
    std::vector<Vec4> clips;
    clips.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        clips.push_back(viewProjection * Vec4(Place(vertex.position, rows), 1));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<Vec3, 3> corners;
        bool isWhole = true;
        for (int k = 0; k < 3; ++k) {
            const Vec4 clip = clips[mesh.indices[i + k]];
            isWhole = isWhole && IsDrawn(clip);
            corners[k] = Vec3(clip) / clip.w;
        }
        if (!isWhole) continue;
        // Front faces wind clockwise on the screen, or the other way in a mirror.
        const Vec2 a(corners[1] - corners[0]), b(corners[2] - corners[0]);
        const bool isFront = (a.x * b.y - a.y * b.x < 0) != isMirrored;
        if (cullsBack && !isFront) continue;
        Fill(corners);
    }
}

void OcclusionMap::Fill(const std::array<Vec3, 3>& ndc) {
    std::array<Vec3, 3> at;
    for (int k = 0; k < 3; ++k) {
        at[k] = {(ndc[k].x * 0.5f + 0.5f) * static_cast<float>(size.x),
                 (ndc[k].y * 0.5f + 0.5f) * static_cast<float>(size.y), ndc[k].z * 0.5f + 0.5f};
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
        glm::min(glm::ivec2(glm::ceil(glm::max(Vec2(at[0]), glm::max(Vec2(at[1]), Vec2(at[2]))))), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float w0 = edge(at[1], at[2], centre), w1 = edge(at[2], at[0], centre),
                        w2 = edge(at[0], at[1], centre);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float depth = (w0 * at[0].z + w1 * at[1].z + w2 * at[2].z) / whole;
            float& held = depths[static_cast<size_t>(y) * size.x + x];
            held = std::min(held, depth);
        }
    }
}

void OcclusionMap::Finish() {
    farthest.assign(depths.size(), OPEN);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float deepest = 0;
            for (int dy = std::max(0, y - 1); dy <= std::min(size.y - 1, y + 1); ++dy) {
                for (int dx = std::max(0, x - 1); dx <= std::min(size.x - 1, x + 1); ++dx)
                    deepest = std::max(deepest, depths[static_cast<size_t>(dy) * size.x + dx]);
            }
            farthest[static_cast<size_t>(y) * size.x + x] = deepest;
        }
    }
}

bool OcclusionMap::Hides(const Bounds& box, const Rows& rows, bool atInfinity) const {
    if (farthest.empty()) return false;
    Vec2 low(1e30f), high(-1e30f);
    float nearest = 1;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec4 clip = atInfinity ? viewProjection * Vec4(Turn(point, rows), 0)
                                     : viewProjection * Vec4(Place(point, rows), 1);
        if (!IsDrawn(clip)) return false;
        const Vec3 ndc = Vec3(clip) / clip.w;
        low = glm::min(low, Vec2(ndc));
        high = glm::max(high, Vec2(ndc));
        if (!atInfinity) nearest = std::min(nearest, ndc.z * 0.5f + 0.5f);
    }
    const Vec2 scale(size);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((low * 0.5f + 0.5f) * scale)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor((high * 0.5f + 0.5f) * scale)), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (farthest[static_cast<size_t>(y) * size.x + x] >= nearest) return false;
        }
    }
    return true;
}

}  // namespace engine
