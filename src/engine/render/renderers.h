// The components that put something into the 3D picture. A node's layer decides which cameras see it.
// Meshes stay on the graphics card; the rest are sketched afresh, unlit, for each camera.
#pragma once

#include <deque>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// The nodes that bend a mesh, by bone index, and what takes the mesh from its rest pose into each one's
/// space.
struct Skin {
    static constexpr size_t MAX_BONES = 48;

    std::vector<Ref<Node>> bones;
    std::vector<Mat4> restToBone;
};

class MeshRenderer final : public Component {
public:
    MeshRenderer(MeshPtr mesh, Material material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    Material material;
    bool castsShadow = false;
    /// The parts of one figure share theirs.
    std::shared_ptr<const Skin> skin;
    /// Never drawn smaller than this share of the screen's height, so that a far ball can still be followed.
    float minScreenSize = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The materials of that name anywhere in the branch.
std::vector<Material*> FindMaterials(Node& branch, std::string_view name);

/// What a sketch needs to know of the camera.
struct Viewpoint {
    Vec3 eye;
    Quat rotation;
    /// The height of the picture, in world units: at the eye, and its growth with each unit of distance.
    float heightAtEye;
    float heightPerUnit;

    float HeightAt(Vec3 point) const { return heightAtEye + heightPerUnit * glm::distance(eye, point); }
};

/// Loose triangles in world space.
struct Sketch {
    std::vector<Vertex> vertices;
    TexturePtr texture;
    Blend blend = Blend::Alpha;

    void AddQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color);

    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };
    void AddRibbon(const std::vector<RibbonPoint>& points, const Viewpoint& view);
};

class Sketcher : public Component {
public:
    virtual Sketch Draw(const Viewpoint& view) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A flat picture in the world, in its node's x-y plane (read from -z) or turned to face the camera.
class SpriteRenderer final : public Sketcher {
public:
    SpriteRenderer(TexturePtr texture, Vec2 size) : texture(std::move(texture)), size(size) {}

    TexturePtr texture;
    Vec2 size;
    Color color;
    Blend blend = Blend::Alpha;
    bool facesCamera = false;

    Sketch Draw(const Viewpoint& view) const override;
};

/// A ribbon through world points.
class LineRenderer final : public Sketcher {
public:
    std::vector<Vec3> points;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;

    Sketch Draw(const Viewpoint& view) const override;
};

/// A ribbon along where its node has been, thinning with age.
class TrailRenderer final : public Sketcher {
public:
    float lifetime = 0.3f;
    float width = 1;
    Color color;
    bool emitting = true;

    void Clear() { marks.clear(); }
    Sketch Draw(const Viewpoint& view) const override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    std::deque<Mark> marks;
};

/// One line of text in its node's x-y plane (read from -z), centred.
class WorldText final : public Sketcher {
public:
    std::string text;
    float height = 1;
    Color color;

    Sketch Draw(const Viewpoint& view) const override;

private:
    mutable std::string letteredText;
    mutable TexturePtr lettering;
};

}  // namespace engine
