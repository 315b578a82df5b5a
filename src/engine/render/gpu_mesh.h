// Meshes as the graphics card holds them, uploaded on first use and freed when the mesh goes.
// Everything here needs a current GL context.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/gl_object.h"
#include "engine/render/ground_cover.h"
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
    /// What `Draw` draws at that grain.
    std::vector<uint32_t> IndicesFor(float grain) const;
    /// Whether `Draw` draws every triangle at that grain.
    bool IsWholeAt(float grain) const;
    bool IsAbandoned() const { return source.expired(); }

    /// A part of the mesh, its triangles close together, which may be drawn without the rest.
    struct Piece {
        Bounds box;
        int first = 0;
        int count = 0;
    };
    /// The mesh cut by a grid of cubes into pieces, made on first use. Each piece's triangles follow one
    /// another in `pieceIndices`.
    const std::vector<Piece>& Pieces();
    /// Only those pieces, in one call. Gives the triangles drawn.
    int DrawPieces(const std::vector<int>& pieces);
    /// What `DrawPieces` draws.
    std::vector<uint32_t> IndicesOf(const std::vector<int>& pieces);

    /// Placed by `rows`, without the triangles that `covers` hide from above (see `UncoveredTriangles`).
    /// The last few ways it was covered are kept, as the cameras take turns. Gives the triangles drawn.
    int DrawUncovered(const std::array<Vec4, 3>& rows, const std::vector<PlacedMesh>& covers);
    /// What `DrawUncovered` draws.
    const std::vector<uint32_t>& UncoveredIndices(const std::array<Vec4, 3>& rows,
                                                  const std::vector<PlacedMesh>& covers);

    /// A sphere around it.
    Vec3 centre{0};
    float radius = 0;

private:
    struct Version {
        GlObject indices{GlObject::Kind::Buffer};
        int count = 0;
    };

    /// The mesh as one way of covering it leaves it.
    struct Uncovered {
        std::array<Vec4, 3> rows{};
        std::vector<std::pair<std::weak_ptr<const Mesh>, std::array<Vec4, 3>>> covers;
        std::vector<uint32_t> indices;
        Version version;

        bool IsFor(const std::array<Vec4, 3>& placed, const std::vector<PlacedMesh>& by) const;
    };

    float CellFor(const Mesh& mesh, float grain) const;
    Uncovered& UncoveredBy(const std::array<Vec4, 3>& rows, const std::vector<PlacedMesh>& covers);

    std::weak_ptr<const Mesh> source;
    VertexBuffer vertices;
    std::vector<Piece> pieces;
    std::vector<uint32_t> pieceIndices;
    GlObject someIndices{GlObject::Kind::Buffer};
    /// By the size of cell that it was simplified to; 0 is the whole mesh.
    std::map<float, Version> versions;
    /// The most recently used first.
    std::vector<Uncovered> uncovered;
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
