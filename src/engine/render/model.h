// A baked branch of nodes with meshes on it: a figure, a prop or a whole stadium.
#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct ModelNode {
    std::string name;
    /// An earlier node's index; -1 hangs it on the instance's root.
    int parent = -1;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    bool active = true;
};

/// One draw call.
struct ModelPart {
    int node = 0;
    MeshPtr mesh;
    Material material;
    std::string texturePath;
    /// For a skinned mesh, the node behind each bone index. Its vertices are given in the model's rest pose.
    std::vector<int> bones;
    bool castsShadow = false;
};

struct Model {
    std::vector<ModelNode> nodes;
    std::vector<ModelPart> parts;

    /// The content of a ".model" file.
    std::string Serialize() const;
    /// Shared by path. Missing is a fault, and gives null.
    static std::shared_ptr<const Model> Load(std::string_view path);
};

/// Builds the model's nodes and renderers under a new node, which is a root when there is no parent.
Ref<Node> Instantiate(std::string_view modelPath, Ref<Node> parent = nullptr);

}  // namespace engine
