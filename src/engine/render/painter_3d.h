// Draws what one camera sees into the bound frame buffer, which must have depth and stencil.
// The order is: ground layers, solids from near to far, sky, shadows, then everything clear from far to near.
#pragma once

#include "engine/render/gpu_mesh.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/render/shaders.h"

namespace engine {

class Painter3D {
public:
    Painter3D();

    void BeginFrame();
    void Draw(const Camera& camera, FrameStats& stats);

private:
    enum class Stage { Ground, Solid, Sky, Shadow, Clear };

    /// Where a mesh is: the top three rows of its matrix, or of each bone's.
    struct Pose {
        std::vector<Vec4> rows;
        Bounds bones;
        float scale = 1;
        bool isMirrored = false;
    };

    struct Item {
        Stage stage;
        float rank;
        const MeshRenderer* renderer = nullptr;
        const Pose* pose = nullptr;
        float grain = 0;
        Sketch sketch;
    };

    void LookThrough(const Camera& camera);
    bool CanSee(Vec3 centre, float radius) const;
    const Pose& PoseOf(const MeshRenderer& renderer, const GpuMesh& mesh);
    void Gather(const MeshRenderer& renderer);
    void Gather(const Sketcher& sketcher);

    void SetDepthAndBlending(Stage stage, Blend blend) const;
    Shader& UseShader(const ShaderFeatures& features);
    int DrawMesh(const Item& item);
    int DrawSketch(const Sketch& sketch);

    Shaders shaders;
    GpuMeshes meshes;
    VertexBuffer sketchBuffer;
    GlObject repeating{GlObject::Kind::Sampler};
    GlObject repeatingSharp{GlObject::Kind::Sampler};

    // The camera in hand.
    Viewpoint view{};
    Mat4 viewProjection{1};
    std::array<Vec4, 6> frustum{};
    float pixelHeight = 1;
    Lighting lighting;
    Vec3 toSun = AXIS_UP;
    std::vector<Item> items;
    /// By skin, or by renderer where there is none.
    std::unordered_map<const void*, Pose> poses;
};

}  // namespace engine
