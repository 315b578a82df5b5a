// Meshes as the graphics card holds them, uploaded on first use and freed when the mesh goes.
// Everything here needs a current GL context.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/gl_object.h"
#include "engine/render/mesh.h"

namespace engine {

/// A buffer of `Vertex`, described to the shaders.
class VertexBuffer {
public:
    VertexBuffer();

    void Fill(const std::vector<Vertex>& vertices, unsigned usage);
    void Bind() const;

private:
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject buffer{GlObject::Kind::Buffer};
};

class GpuMesh {
public:
    explicit GpuMesh(const MeshPtr& mesh);

    /// Details smaller than `grain`, in the mesh's own units, may be left out. Gives the triangles drawn.
    int Draw(float grain);
    bool IsAbandoned() const { return source.expired(); }

    /// A sphere around it.
    Vec3 centre{0};
    float radius = 0;

private:
    struct Version {
        GlObject indices{GlObject::Kind::Buffer};
        int count = 0;
    };

    std::weak_ptr<const Mesh> source;
    VertexBuffer vertices;
    /// By the size of cell that it was simplified to; 0 is the whole mesh.
    std::map<float, Version> versions;
};

class GpuMeshes {
public:
    GpuMesh& Of(const MeshPtr& mesh) { return meshes.try_emplace(mesh.get(), mesh).first->second; }
    /// Call before each frame: a new mesh may lie at the address of one that has gone.
    void FreeAbandoned();

private:
    std::unordered_map<const Mesh*, GpuMesh> meshes;
};

}  // namespace engine
