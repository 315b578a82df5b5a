#include "engine/render/simplify.h"

#include <map>

namespace engine {

std::vector<uint32_t> Simplify(const Mesh& mesh, float cellSize) {
    struct Cluster {
        uint32_t vertex;
        float reach;
    };
    std::map<std::array<int, 6>, Cluster> clusters;
    std::vector<const Cluster*> clusterOf;
    for (uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        const Vec3 cell = glm::floor(vertex.position / cellSize);
        // The front and back of a thin plate stay apart, and the outermost vertex stands for the rest, so
        // that nothing shrinks inside what it covers.
        const int facing = vertex.normal.z >= 0;
        const int hue = vertex.color[0] / 64 * 16 + vertex.color[1] / 64 * 4 + vertex.color[2] / 64;
        const float reach = glm::dot(vertex.position / cellSize - cell - 0.5f, vertex.normal);
        // Nor do bones mix: a hand that hangs by a thigh at rest is far from it in play.
        const std::array key{
            static_cast<int>(cell.x),         static_cast<int>(cell.y), static_cast<int>(cell.z), facing, hue,
            static_cast<int>(vertex.bones[0])};
        Cluster& cluster = clusters.try_emplace(key, Cluster{i, reach}).first->second;
        if (reach > cluster.reach) cluster = {i, reach};
        clusterOf.push_back(&cluster);
    }

    std::vector<uint32_t> indices;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = clusterOf[mesh.indices[i]]->vertex;
        const uint32_t b = clusterOf[mesh.indices[i + 1]]->vertex;
        const uint32_t c = clusterOf[mesh.indices[i + 2]]->vertex;
        if (a != b && b != c && c != a) indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

}  // namespace engine
