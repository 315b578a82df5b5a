// Reads the shape files of assets/figures/shapes and lofts their cross-sections into skinned meshes.
// docs/figures.md describes the language.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "rig.h"

namespace bake {

struct SkinVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0};
    glm::vec2 uv{0};  ///< From the picture's top left corner.
    glm::vec3 colour{1};
    std::array<float, BONE_COUNT> weights{};
};

/// Something that a figure has or has not: the body, a hair style, the pads.
struct Shape {
    std::vector<SkinVertex> vertices;
    std::vector<uint32_t> indices;
};

std::map<std::string, Shape> SculptFolder(const std::filesystem::path& folder);

}  // namespace bake
