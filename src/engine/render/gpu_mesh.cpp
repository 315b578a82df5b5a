/*
 * Keeps a mesh's vertices on the GPU once and draws them through different index lists: whole or
 * simplified, by chosen pieces, or without the triangles that other meshes cover. The mesh itself
 * is only referred to weakly, and its indices are read when a list is first needed. Simplified
 * versions, pieces and coverings are cached, so a repeated request costs little more than the draw
 * call. The drawing methods return the number of triangles drawn.
 */
#include "engine/render/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/render/simplify.h"

namespace engine {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    // Whether integers are scaled to 0..1 for the shader: a colour byte of 255 arrives as 1.0,
    // while a bone number of 7 stays 7.0.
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
/// A mesh is cut into pieces by a grid of cubes, this many along its longest side.
constexpr int PIECES_ALONG = 16;
/// Ways of covering a mesh that are kept at once.
constexpr size_t KEPT_COVERINGS = 4;

}  // namespace

// The vertex array remembers which buffer was bound when each attribute was set, so the buffer
// must be bound before the loop. After that, binding the layout alone is enough to draw.
VertexBuffer::VertexBuffer() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint location = 0; const Attribute& attribute : ATTRIBUTES) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized,
                              sizeof(Vertex), reinterpret_cast<const void*>(attribute.offset));
    }
}

// Replaces the whole contents. The buffer keeps its name, so the layout set up by the constructor
// stays valid.
void VertexBuffer::Fill(const std::vector<Vertex>& vertices, unsigned usage) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), usage);
}

void VertexBuffer::Bind() const {
    glBindVertexArray(layout);
}

GpuMesh::GpuMesh(const MeshPtr& mesh) : source(mesh) {
    vertices.Fill(mesh->vertices, GL_STATIC_DRAW);
    // The box starts from the first vertex, so an empty mesh has to stop here.
    if (mesh->vertices.empty()) return;

    Bounds box{mesh->vertices[0].position, mesh->vertices[0].position};
    for (const Vertex& vertex : mesh->vertices) {
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    centre = box.Center();
    // The radius reaches from the box's centre to the farthest vertex, so the sphere holds every
    // vertex, though it need not be the smallest that does.
    for (const Vertex& vertex : mesh->vertices)
        radius = std::max(radius, glm::distance(vertex.position, centre));
}

// Turns the detail asked for into the cell size to simplify by, where 0 means the mesh as it is.
// Draw, IndicesFor and IsWholeAt all choose through this, so they agree. With a radius of 30, a
// grain up to 0.9375 gives 0 and one above 10 counts as 10.
float GpuMesh::CellFor(const Mesh& mesh, float grain) const {
    grain = mesh.indices.size() / 3 < FEWEST_TRIANGLES ? 0 : std::min(grain, radius * COARSEST_CELL);
    // Rounds down to a power of the square root of 2, so that slowly changing grains share a few
    // cached versions: 5 becomes 4, and 6 becomes about 5.66. Without it nearly every grain would
    // be a new key in `versions`.
    return grain > radius * FINEST_CELL ? std::exp2(std::floor(2 * std::log2(grain)) / 2) : 0;
}

// The mesh must still be alive, even when its version is cached. A version's indices are uploaded
// the first time its cell is drawn, and later changes to the mesh's indices do not reach it.
int GpuMesh::Draw(float grain) {
    const MeshPtr mesh = source.lock();
    const float cell = CellFor(*mesh, grain);
    const auto [entry, isNew] = versions.try_emplace(cell);
    Version& version = entry->second;

    // The index buffer binding belongs to the vertex array, so the layout has to be bound first,
    // or the indices would be attached to whichever one was bound before.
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

// Gives the list for the same cell as Draw without touching GL. It reads no cache, so each call at
// a coarse grain simplifies anew.
std::vector<uint32_t> GpuMesh::IndicesFor(float grain) const {
    const MeshPtr mesh = source.lock();
    const float cell = CellFor(*mesh, grain);
    return cell == 0 ? mesh->indices : Simplify(*mesh, cell);
}

// Unlike Draw, this may be asked after the mesh has gone, and then says false.
bool GpuMesh::IsWholeAt(float grain) const {
    const MeshPtr mesh = source.lock();
    return mesh && CellFor(*mesh, grain) == 0;
}

// Built on first use and then kept. Each triangle belongs to exactly one piece, so all the pieces
// together draw the mesh once. Their boxes may overlap, as a triangle can reach out of the cube
// that holds its centre.
const std::vector<GpuMesh::Piece>& GpuMesh::Pieces() {
    if (!pieces.empty() || source.expired()) return pieces;
    const MeshPtr mesh = source.lock();
    if (mesh->vertices.empty()) return pieces;
    Bounds all{mesh->vertices[0].position, mesh->vertices[0].position};
    for (const Vertex& vertex : mesh->vertices)
        all = {glm::min(all.min, vertex.position), glm::max(all.max, vertex.position)};
    const Vec3 extent = all.Size();
    // The tiny minimum keeps the side above zero when all vertices coincide.
    const float side = std::max({extent.x, extent.y, extent.z, 1e-6f}) / PIECES_ALONG;

    // Each triangle goes to the cube that holds its centre.
    std::map<std::array<int, 3>, std::vector<uint32_t>> cubes;
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        Vec3 centroid(0);
        for (int k = 0; k < 3; ++k) centroid += mesh->vertices[mesh->indices[i + k]].position / 3.0f;
        // A centre on the far face would fall one cube too far, hence the limit. With a longest
        // side of 32 the cubes are 2 wide: 31 falls in cube 15, and 32 gives 16, brought back to
        // 15.
        const glm::ivec3 cube = glm::min(glm::ivec3((centroid - all.min) / side), PIECES_ALONG - 1);
        std::vector<uint32_t>& list = cubes[{cube.x, cube.y, cube.z}];
        list.insert(list.end(), mesh->indices.begin() + i, mesh->indices.begin() + i + 3);
    }
    // Only cubes that received a triangle are in the map, so list[0] exists. The map's sorted
    // order also fixes the numbering of the pieces.
    for (const auto& [cube, list] : cubes) {
        // `first` is where this piece's indices will start, so it must be taken before they are
        // appended below.
        Piece piece{.first = static_cast<int>(pieceIndices.size()), .count = static_cast<int>(list.size())};
        piece.box = {mesh->vertices[list[0]].position, mesh->vertices[list[0]].position};
        for (uint32_t index : list) {
            const Vec3 at = mesh->vertices[index].position;
            piece.box = {glm::min(piece.box.min, at), glm::max(piece.box.max, at)};
        }
        pieceIndices.insert(pieceIndices.end(), list.begin(), list.end());
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<uint32_t> GpuMesh::IndicesOf(const std::vector<int>& chosen) {
    std::vector<uint32_t> indices;
    for (int index : chosen) {
        // Pieces() fills pieceIndices on first use, so it has to be called before that list is
        // read. A number out of range throws, and one given twice is drawn twice.
        const Piece& piece = Pieces().at(index);
        indices.insert(indices.end(), pieceIndices.begin() + piece.first,
                       pieceIndices.begin() + piece.first + piece.count);
    }
    return indices;
}

// The indices are gathered and uploaded afresh at every call, as the choice may differ each time.
// An empty choice draws nothing and returns 0.
int GpuMesh::DrawPieces(const std::vector<int>& chosen) {
    const std::vector<uint32_t> indices = IndicesOf(chosen);
    vertices.Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, someIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    return static_cast<int>(indices.size() / 3);
}

// The match is exact: a slight move of either side, or the same covers in another order, counts as
// a different way. A cover that has gone locks to null, so a new mesh at its old address is not
// mistaken for it.
bool GpuMesh::Uncovered::IsFor(const std::array<Vec4, 3>& placed, const std::vector<PlacedMesh>& by) const {
    if (placed != rows || by.size() != covers.size()) return false;
    for (size_t i = 0; i < by.size(); ++i) {
        if (covers[i].first.lock() != by[i].mesh || covers[i].second != by[i].rows) return false;
    }
    return true;
}

// Ways are kept with the latest used in front. From A B C D, asking for C gives C A B D, and a new
// E then drops D. The reference is to the front place, so use it before the next call, which may
// put another way there.
GpuMesh::Uncovered& GpuMesh::UncoveredBy(const std::array<Vec4, 3>& rows,
                                         const std::vector<PlacedMesh>& covers) {
    const auto known =
        std::ranges::find_if(uncovered, [&](const Uncovered& way) { return way.IsFor(rows, covers); });
    if (known != uncovered.end()) {
        std::rotate(uncovered.begin(), known, known + 1);
        return uncovered.front();
    }
    if (uncovered.size() == KEPT_COVERINGS) uncovered.pop_back();
    // Only the triangles are worked out here; DrawUncovered uploads them when they are first
    // drawn.
    Uncovered way{.rows = rows, .indices = UncoveredTriangles({source.lock(), rows}, covers)};
    for (const PlacedMesh& cover : covers) way.covers.emplace_back(cover.mesh, cover.rows);
    uncovered.insert(uncovered.begin(), std::move(way));
    return uncovered.front();
}

const std::vector<uint32_t>& GpuMesh::UncoveredIndices(const std::array<Vec4, 3>& rows,
                                                       const std::vector<PlacedMesh>& covers) {
    return UncoveredBy(rows, covers).indices;
}

int GpuMesh::DrawUncovered(const std::array<Vec4, 3>& rows, const std::vector<PlacedMesh>& covers) {
    Uncovered& way = UncoveredBy(rows, covers);
    vertices.Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, way.version.indices);
    // A count of 0 with indices present means that they are not uploaded yet. A mesh wholly
    // covered has no indices, so it skips the upload each time and draws nothing.
    if (way.version.count == 0 && !way.indices.empty()) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, way.indices.size() * sizeof way.indices[0], way.indices.data(),
                     GL_STATIC_DRAW);
        way.version.count = static_cast<int>(way.indices.size());
    }
    glDrawElements(GL_TRIANGLES, way.version.count, GL_UNSIGNED_INT, nullptr);
    return way.version.count / 3;
}

// A mesh held weakly gives no notice when it goes, so entries have to be asked in a sweep like
// this.
void GpuMeshes::FreeAbandoned() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.IsAbandoned(); });
}

}  // namespace engine
