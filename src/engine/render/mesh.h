// Triangles, static or skinned. Front faces wind clockwise, as suits a left-handed world.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = AXIS_UP;
    /// (0, 0) is a picture's top left.
    Vec2 uv{0};
    /// sRGB; multiplies the material.
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    std::array<uint8_t, 4> bones{};
    /// They sum to 255 in a skinned mesh.
    std::array<uint8_t, 4> weights{};
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
