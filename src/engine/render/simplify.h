// Cheaper versions of a mesh, for when it is small on the screen.
// Only the indices change, so one set of vertices, with its skinning, serves every version.
#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// Merges the vertices that share a cube of that size and are roughly alike in facing and colour, and drops
/// the triangles that collapse.
std::vector<uint32_t> Simplify(const Mesh& mesh, float cellSize);

}  // namespace engine
