// Draws what one camera sees into the bound frame buffer, which must have depth and stencil.
// The order is: ground layers, solids from near to far, sky, shadows, then everything clear from far to near.
// A clear picture that lets nothing through counts as a solid.
// The ground's solid layers go from the top down, each only where none above it lies, and its clear layers
// then from the bottom up, so that each pixel is shaded by the layers that show there and no others.
// The sky and the scenery that reaches far beyond the rest are drawn only where the big solids leave them
// open.
#pragma once

#include <map>

#include "engine/render/draw_record.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/kept_world.h"
#include "engine/render/light.h"
#include "engine/render/occlusion_map.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/render/shaders.h"

namespace engine {

class Painter3D {
public:
    Painter3D();

    /// The multisampled storage that a camera draws into, and its pixels there.
    struct Target {
        unsigned color = 0;
        unsigned depth = 0;
        glm::ivec2 size{0};
        int samples = 0;
        glm::ivec2 min{0}, max{0};
        /// Boxes of those pixels that the interface hides wholly: nothing need be drawn there.
        std::vector<std::array<glm::ivec2, 2>> hidden;
    };

    using Box = PixelBox;

    void BeginFrame();
    /// A played frame is one that the player sees in turn (see `StillWorldRule`). Gives the pixels that it
    /// drew, in boxes that do not overlap: all of the camera's, but for a camera that clears only its depths
    /// and so draws over what lies below, which gives no more than what it sees may reach, and clears no
    /// more than that.
    std::vector<Box> Draw(const Camera& camera, FrameStats& stats, const Target& target, bool isPlayed);
    /// For a camera that is not drawn, as nothing of it would show: writes down what a plain renderer would
    /// have drawn of it, into the record of the frame if there is one, so that the yardstick stays the same.
    void NoteUndrawn(const Camera& camera);
    /// After a played frame, with the cameras that it drew: what the others kept is let go.
    void EndPlayedFrame(const std::vector<const Camera*>& drawn);
    /// Writes down each call of the frames that follow, and what a plain renderer would draw in their place,
    /// until it is given null.
    void RecordInto(DrawRecord* record);

private:
    enum class Stage { Ground, Solid, Sky, Shadow, Clear };

    /// Where a mesh is: the top three rows of its matrix, or of each bone's.
    struct Pose {
        std::vector<Vec4> rows;
        Bounds bones;
        float scale = 1;
        bool isMirrored = false;
    };

    /// A band of the picture, in the pixels of GL's scissor box, and the pieces that may show in it.
    struct Strip {
        std::array<int, 4> box;
        std::vector<int> pieces;
    };

    struct Item {
        Stage stage;
        float rank;
        const MeshRenderer* renderer = nullptr;
        const Pose* pose = nullptr;
        float grain = 0;
        Sketch sketch;
        int groundLayer = 0;
        /// Hides what lies behind it.
        bool isOccluder = false;
        /// Drawn by the pieces that nothing hides, which `pieces` lists once the frame knows them.
        bool isPieced = false;
        /// Part of the still world that the camera keeps, drawn before everything else.
        bool isKept = false;
        /// Drawn before whatever moves: the world that a still camera keeps, or, over the world kept, what
        /// it holds that shows another picture now.
        bool drawsWorld = false;
        /// An occluder that has not moved, and so may cut what the world keeps.
        bool hidesForWorld = false;
        /// Lets nothing through and is big on the picture, but is no occluder of a world to be kept, as it
        /// moves (a figure close to the camera) or is cut by the map itself (the wide scenery): in a frame
        /// drawn whole, and drawn whole itself, it hides what lies behind it too.
        bool hidesWhileDrawn = false;
        /// Drawn nearer by the depth that lifts clear things over the solids that they lie on.
        bool isLifted = false;
        std::vector<int> pieces;
        /// For a solid layer of the ground: those above it, whose cover it is not drawn under.
        std::vector<PlacedMesh> covers;
        /// Where the pieces show past the solids in front, each drawn by its own call, clipped to it.
        std::vector<Strip> strips;
        /// For what reaches far under the interface's panels: the boxes around them, in GL's scissor
        /// boxes, each drawn by its own call.
        std::vector<std::array<int, 4>> around;
        /// What `ReachOnPicture` found, once it has been asked: a figure's is found vertex by vertex.
        mutable std::optional<std::optional<std::pair<Vec2, Vec2>>> reach;
    };

    void LookThrough(const Camera& camera);
    /// Marks the items that belong to the world that this still camera keeps, and gives what to do with it.
    StillWorldRule::Choice ChooseKeptWorld(const Camera& camera, const Target& target, bool isPlayed);
    bool CanSee(Vec3 centre, float radius) const;
    /// The pixels of the target that the items may reach, in a few boxes that do not overlap: two figures
    /// apart leave the picture between them alone.
    std::vector<Box> ReachOfItems(const Target& target);
    /// What of the world that the target holds the items drawn after it will cover, in a few boxes, or
    /// nothing where that is not known.
    struct Cover {
        std::vector<Box> boxes;
        /// Where nothing writes a depth or a stencil, as the clear things draw.
        std::vector<Box> colorsOnly;
    };
    std::optional<Cover> CoverOfWorld(const Target& target);
    /// A rigid solid that lets nothing through, which covers just the same pixels each time that it is
    /// drawn where it stood, whatever its picture shows, such as the crowd.
    static bool IsRepainted(const Item& item);
    /// A sky that lets nothing through and leaves the depths alone, drawn wherever the world leaves it open.
    static bool IsOpaqueSky(const Item& item);
    /// The world that the target held is gone.
    void LoseKeptWorld();
    /// The pixels of the target that the item may reach, cut by what the interface hides; nothing for what
    /// may reach anywhere, such as the sky.
    std::optional<Box> PixelReach(const Item& item, const Target& target);
    /// The boxes of a mesh's or a sketch's triangles, each cut where it passes the near plane.
    std::vector<Box> TriangleReach(const Item& item, const Target& target) const;
    /// The union of the boxes in each band of rows that the kept world puts aside at once.
    static std::vector<Box> ByBands(const std::vector<Box>& boxes);
    /// Where a point of the item lies on the picture, before it is divided by its depth.
    Vec4 ClipOf(Vec3 point, bool isShadow) const;
    /// Where each vertex of the item's mesh lies, before it is divided by its depth, as its vertex shader
    /// places it. Gives false for a skin whose vertices follow bones that it does not have.
    bool PlaceCorners(const Item& item, std::vector<Vec4>& clips) const;
    /// The lowest and highest corners, from -1 to 1 and clamped to twice that, of what the item draws on the
    /// picture, or nothing for what may reach anywhere, such as the sky.
    std::optional<std::pair<Vec2, Vec2>> ReachOnPicture(const Item& item);
    /// The same, worked out afresh.
    std::optional<std::pair<Vec2, Vec2>> MeasureReach(const Item& item);
    const Pose& PoseOf(const MeshRenderer& renderer, const GpuMesh& mesh);
    void Gather(const MeshRenderer& renderer);
    void Gather(const Sketcher& sketcher);
    /// Leaves out each piece of the wide scenery that the solids in front of it hide, and clips what is left
    /// to where it shows. A world to be kept is cut only by the occluders that hold still.
    void LeaveOutHidden(bool byStillOccluders, bool isPlayed);
    /// The bands of the picture that hold the pieces of `item`, open in these rows of each column of the
    /// occlusion map, with the pieces' own columns, first and last.
    void CutIntoStrips(Item& item, const std::vector<glm::ivec2>& columns,
                       const std::vector<glm::ivec2>& pieceColumns);
    /// Moves the clear sketches whose pictures let nothing through among the solids, so that what they hide
    /// is not shaded; what draws the world stays first.
    void DrawOpaqueSketchesAsSolids();
    /// Leaves out the parts of each solid layer of the ground that the solid layers above it cover.
    void LeaveOutCovered();
    /// Draws what rasterises much of the picture under the interface's panels around them instead, as a
    /// rasteriser throws a fragment away there at nearly the cost of shading it.
    void GoAroundHidden(const Target& target);
    /// Draws the item, within each of its boxes around the panels if it has them; gives its triangles.
    int DrawItem(const Item& item);

    /// `afterSketchSolid`: a clear sketch that lets nothing through has been drawn among the solids so far.
    void SetDepthAndBlending(const Item& item, bool afterSketchSolid) const;
    /// As a plain renderer would, with no more than the depth test to hide anything.
    static void SetPlainDepthAndBlending(Stage stage, Blend blend);
    Shader& UseShader(const ShaderFeatures& features);
    int DrawMesh(const Item& item);
    int DrawSketch(const Sketch& sketch);
    void NoteNaiveFrame(std::vector<Item> gathered);
    void Note(int vertices, int indices, const Texture* texture, unsigned minFilter);
    int VertexListOf(const Mesh& mesh);
    static unsigned MinFilter();

    /// What the frame's record has written down so far, so that it holds each thing once.
    struct Recording {
        DrawRecord* record = nullptr;
        std::map<ShaderFeatures, int> programs;
        std::map<const Mesh*, int> vertexLists;
        std::map<std::pair<const Mesh*, float>, int> indexLists;
        std::map<const Texture*, int> textures;
        /// For the call that is being made.
        ShaderFeatures features;
        std::vector<DrawRecord::Uniform> uniforms;
        std::vector<DrawRecord::Call>* calls = nullptr;
        bool isCameraFirst = false;
        /// Writes down the calls of a plain renderer without drawing them.
        bool onlyNoting = false;
    };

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
    float aspect = 1;
    Lighting lighting;
    Vec3 toSun = AXIS_UP;
    std::vector<Item> items;
    /// By skin, or by renderer where there is none.
    std::unordered_map<const void*, Pose> poses;
    Recording recording;
    Color background;
    /// What the occlusion map was drawn from.
    struct OcclusionSource {
        struct Occluder {
            /// Held, so that no other mesh can come to lie at the same address.
            MeshPtr mesh;
            OcclusionMap::Rows rows;
            bool cullsBack;
            bool isMirrored;

            bool operator==(const Occluder&) const = default;
        };
        /// A skin, placed as it is drawn.
        struct Placed {
            /// Held, as above.
            MeshPtr mesh;
            std::vector<Vec4> corners;
            bool cullsBack;
            bool isMirrored;

            bool operator==(const Placed&) const = default;
        };
        Mat4 viewProjection{1};
        float aspect = 1;
        std::vector<Occluder> occluders;
        std::vector<Placed> skins;

        bool operator==(const OcclusionSource&) const = default;
    };

    OcclusionMap occlusion;
    OcclusionSource occlusionSource;
    /// The map of all but the skins, unfinished, while there are skins to lay over it.
    std::optional<OcclusionMap> stillOcclusion;
    bool isOcclusionUsed = false;
    bool isOcclusionByPlayedFrame = false;
    StillWorldRule stillWorld;
    KeptWorld keptWorld;
    /// Whether GL can copy the kept world, once there is a context to ask.
    std::optional<bool> canCopy;
    /// The camera's own, as GL held it before the frame.
    std::array<int, 4> viewport{}, scissor{};
    bool isScissored = false;
};

}  // namespace engine
