// Which triangles of a layer of the ground the solid layers above it hide altogether. The ground is painted
// from the top layer down, each layer only where none above it lies, so such a triangle would be rasterised
// only to be thrown away by the stencil, which costs a software rasteriser as much as shading it.
#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// A mesh where it lies: the top three rows of its matrix.
struct PlacedMesh {
    MeshPtr mesh;
    std::array<Vec4, 3> rows{};
};

/// The indices of the triangles of `layer` that the union of `covers` does not wholly cover, seen straight
/// down. All of them, unless the layer and its covers lie flat in one level plane, as the ground's layers do.
std::vector<uint32_t> UncoveredTriangles(const PlacedMesh& layer, const std::vector<PlacedMesh>& covers);

}  // namespace engine
