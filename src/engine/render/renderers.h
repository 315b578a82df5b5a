// The components that put something into the 3D picture. A node's layer decides which cameras see it.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer final : public Component {
public:
    MeshRenderer(MeshPtr mesh, Material material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    Material material;
    bool castsShadow = false;
};

/// The materials of that name anywhere in the branch.
std::vector<Material*> FindMaterials(Node& branch, std::string_view name);

/// A flat picture in the world, in its node's x-y plane or turned to face the camera.
class SpriteRenderer final : public Component {
public:
    SpriteRenderer(TexturePtr texture, Vec2 size) : texture(std::move(texture)), size(size) {}

    TexturePtr texture;
    Vec2 size;
    Color color;
    Blend blend = Blend::Alpha;
    bool facesCamera = false;
};

/// A ribbon through world points.
class LineRenderer final : public Component {
public:
    std::vector<Vec3> points;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;
};

/// A ribbon along where its node has been, thinning with age.
class TrailRenderer final : public Component {
public:
    float lifetime = 0.3f;
    float width = 1;
    Color color;
    bool emitting = true;

    void Clear();
};

/// One line of text in its node's x-y plane, centred.
class WorldText final : public Component {
public:
    std::string text;
    float height = 1;
    Color color;
};

}  // namespace engine
