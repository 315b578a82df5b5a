#include "engine/render/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/simplify.h"

namespace engine {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    GLboolean normalized;
    size_t offset;
};

/// In the order of the shader's locations.
constexpr Attribute ATTRIBUTES[] = {
    {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
    {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal)},
    {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, bones)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, weights)},
};

/// Finer cells than this share of a mesh's radius would save next to nothing, and coarser would lose its
/// shape.
constexpr float FINEST_CELL = 1 / 32.0f;
constexpr float COARSEST_CELL = 1 / 3.0f;
/// A mesh this small is cheap already, and is often something thin that would collapse to nothing.
constexpr size_t FEWEST_TRIANGLES = 300;

}  // namespace

VertexBuffer::VertexBuffer() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint location = 0; const Attribute& attribute : ATTRIBUTES) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized,
                              sizeof(Vertex), reinterpret_cast<const void*>(attribute.offset));
    }
}

void VertexBuffer::Fill(const std::vector<Vertex>& vertices, unsigned usage) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), usage);
}

void VertexBuffer::Bind() const {
    glBindVertexArray(layout);
}

GpuMesh::GpuMesh(const MeshPtr& mesh) : source(mesh) {
    vertices.Fill(mesh->vertices, GL_STATIC_DRAW);
    if (mesh->vertices.empty()) return;

    Bounds box{mesh->vertices[0].position, mesh->vertices[0].position};
    for (const Vertex& vertex : mesh->vertices) {
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    centre = box.Center();
    for (const Vertex& vertex : mesh->vertices)
        radius = std::max(radius, glm::distance(vertex.position, centre));
}

int GpuMesh::Draw(float grain) {
    const MeshPtr mesh = source.lock();
    grain = mesh->indices.size() / 3 < FEWEST_TRIANGLES ? 0 : std::min(grain, radius * COARSEST_CELL);
    const float cell = grain > radius * FINEST_CELL ? std::exp2(std::floor(2 * std::log2(grain)) / 2) : 0;
    const auto [entry, isNew] = versions.try_emplace(cell);
    Version& version = entry->second;

    vertices.Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, version.indices);
    if (isNew) {
        const std::vector<uint32_t> indices = cell == 0 ? mesh->indices : Simplify(*mesh, cell);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(),
                     GL_STATIC_DRAW);
        version.count = static_cast<int>(indices.size());
    }
    glDrawElements(GL_TRIANGLES, version.count, GL_UNSIGNED_INT, nullptr);
    return version.count / 3;
}

void GpuMeshes::FreeAbandoned() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.IsAbandoned(); });
}

}  // namespace engine
