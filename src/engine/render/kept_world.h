// A still camera's picture of the world that does not move, kept with its depths and stencil: its next
// frames start from it and draw only what moves over it. Most of a frame behind the bowler is the ground,
// the stands and the sky, and none of them moves while the ball is bowled.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;
class MeshRenderer;

/// Pixels of a target, from `min` up to but not including `max`.
struct PixelBox {
    glm::ivec2 min{0}, max{0};

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool operator==(const PixelBox&) const = default;
};

/// What decides how a camera draws what it sees, but for the things in the picture.
struct KeptView {
    const Camera* camera = nullptr;
    Mat4 viewProjection{1};
    Vec3 eye{0};
    Lighting lighting;
    Vec3 toSun{0};
    Color background;
    std::array<int, 4> viewport{}, scissor{};
    bool isScissored = false;
    glm::ivec2 targetSize{0};
    int samples = 0;
    /// What the interface hides of the picture, which is left out of it.
    std::vector<std::array<glm::ivec2, 2>> hidden;

    bool operator==(const KeptView&) const = default;
};

/// Everything that decides how a rigid mesh looks in the picture, once the camera is known.
struct KeptLook {
    const MeshRenderer* renderer = nullptr;
    /// Held, so that no other mesh or picture can come to lie at the same address.
    MeshPtr mesh;
    TexturePtr texture;
    uint64_t version = 0;
    std::array<Vec4, 3> rows{};
    Color tint;
    Vec4 uvTransform{0};
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Vec2 surface{0};
    bool doubleSided = false;
    int groundLayer = 0;

    /// Reads the renderer as it stands, placed by the rows of its matrix.
    static KeptLook Of(const MeshRenderer& renderer, const std::array<Vec4, 3>& rows);

    bool operator==(const KeptLook&) const = default;
    /// Where it lies and which way it faces: all that the occlusion map reads of it.
    bool SameShape(const KeptLook& other) const;
};

/// Which of a frame's meshes form the world that a still camera keeps, and whether the picture kept last
/// holds exactly that world. It knows nothing of GL: `KeptWorld` below does the copying.
class StillWorldRule {
public:
    /// A mesh that may be kept: rigid, and drawn with the ground, the solids or the sky.
    struct Candidate {
        KeptLook look;
        bool isGround = false;
        bool isOccluder = false;
        /// Lets nothing through, so that drawn again where it stands it covers just what it covered,
        /// whatever its picture shows: the crowd, a board.
        bool isRepainted = false;
        /// A sky that lets nothing through, which covers whatever the world leaves open however it is
        /// turned.
        bool isSky = false;

        /// Whether drawn now it covers just what it covered, looking as it did `then`.
        bool CoversAsBefore(const KeptLook& then) const;
    };

    enum class Choice {
        /// Draw everything, in the usual order.
        DrawAll,
        /// Draw the world first, keep it, then draw the rest over it.
        Keep,
        /// Start from the world kept, and draw only the rest.
        Reuse
    };

    struct Decision {
        Choice choice = Choice::DrawAll;
        /// By the candidates' order: those that make the world.
        std::vector<bool> inWorld;
        /// The occluders that have not moved, though they may look otherwise: those that decide what the
        /// world leaves out of the sky and the wide scenery. A crowd's pictures change, but not where it
        /// sits.
        std::vector<bool> hidesForWorld;
        /// Those that lie just where they lay in the last frame seen, whether they look otherwise or not.
        std::vector<bool> standsStill;
        /// Over the world kept: those that it holds where they stand now, but whose pictures have changed
        /// since. They are drawn again over it before anything that moves, and so become part of it.
        std::vector<bool> repaints;
    };

    /// The candidates are given in the order that they are drawn. A played frame is one that the player
    /// sees in turn; a frame drawn only to be looked at, such as a screenshot, may start from a world that a
    /// played frame kept, but it neither keeps one nor counts as the last frame seen.
    Decision Decide(const KeptView& view, const std::vector<Candidate>& candidates, bool isPlayed,
                    bool canKeep) const;
    /// Before the frame is drawn: what was kept, if it chose to keep, or what the world kept holds now of
    /// what was drawn again over it.
    void Kept(const KeptView& view, const std::vector<Candidate>& candidates, const Decision& decision,
              bool isPlayed);
    /// After a played frame: how this camera saw its candidates, for the next frame to compare with.
    void Saw(const KeptView& view, const std::vector<Candidate>& candidates);
    /// Forgets the cameras that the last played frame did not draw, and the picture kept through them.
    /// Gives whether the kept picture went.
    bool ForgetAllBut(const std::vector<const Camera*>& drawn);
    /// The picture kept is gone, whatever the cameras do.
    void ForgetKept() { kept.reset(); }

private:
    /// Whether each occluder that the kept world was cut by is still there, where it was.
    bool StillHides(const std::vector<Candidate>& candidates) const;
    /// How the world kept shows one that may be drawn again over it, if it holds it.
    const KeptLook* ShownOf(const MeshRenderer* renderer) const;

    struct Seen {
        KeptView view;
        std::unordered_map<const MeshRenderer*, KeptLook> looks;
    };
    struct Picture {
        KeptView view;
        /// In the order drawn: all but those that are drawn again over the world as their pictures change.
        std::vector<KeptLook> world;
        /// Those, as the world shows them now: that may be after the frame that kept it, or after a look at
        /// a frame, which drew them otherwise than the frame of play before it.
        std::unordered_map<const MeshRenderer*, KeptLook> shown;
        std::vector<KeptLook> occluders;
        bool byPlayedFrame = false;
    };

    std::unordered_map<const Camera*, Seen> seen;
    std::optional<Picture> kept;
};

/// The world that a still camera drew, held by the camera's target itself between frames. Whatever is to be
/// drawn over it is first put aside, band by band, and put back before the next frame draws over it again:
/// a frame needs of the world only what the last one covered, such as the figures, their shadows and the
/// ball. The colours go into one picture as wide as the target, the depths and stencil into another, and
/// what only lays its colour over the world, such as a lamp's glare, puts aside no depths.
class KeptWorld {
public:
    KeptWorld();

    /// GL ES 3.2 copies a multisampled picture; earlier versions cannot write one but by drawing.
    static bool CanCopy();
    /// Bytes that what is put aside may take, four a sample of colour and four of depth, the target's width
    /// wide: the whole picture at 1280 x 720 (29.5 MB), and 546 of its 1080 rows at 1920 x 1080, where the
    /// whole world would be 66 MB.
    static constexpr int64_t ASIDE_BUDGET = int64_t{32} << 20;
    /// What it may take; a test may lower it.
    static inline int64_t asideBudget = ASIDE_BUDGET;
    /// Each picture is made as high as what the frames put aside needs, by steps of this share of the
    /// target's rows in its inverse.
    static constexpr int ROOM_STEPS = 16;
    /// What is put aside goes in slices of so many rows at most, a copy each way.
    static constexpr int SLICE_ROWS = 64;
    /// Within a slice, what lies closer than this across is put aside with what lies beside it.
    static constexpr int SPAN_GAP = 16;

    /// The target whose storage is `color` and `depth` holds the world now, and nothing over it.
    void Keep(unsigned color, unsigned depth, glm::ivec2 size, int samples);
    /// Whether this target holds the world, once what was put aside is back.
    bool Holds(unsigned color, unsigned depth, glm::ivec2 size, int samples) const;
    /// Before these boxes of the target are drawn over: puts aside what they hold, and only the colours of
    /// `colorsOnly`, over which nothing writes a depth or a stencil. Gives false where it cannot, as they do
    /// not fit; the target then holds the world no longer.
    bool PutAside(const std::vector<PixelBox>& boxes, const std::vector<PixelBox>& colorsOnly = {});
    /// Puts back whatever was put aside since the world was kept or last put back, so that the target
    /// holds the world alone.
    void Restore();
    void Release();

private:
    struct Aside {
        PixelBox box;
        glm::ivec2 at{0};
    };
    /// One of the two pictures that what is put aside goes into.
    struct Room {
        explicit Room(unsigned format) : format(format) {}

        /// How far it is filled: slices go along a shelf as high as its highest slice, then on the next.
        struct Shelves {
            glm::ivec2 at{0};
            int height = 0;

            int Rows() const { return at.y + height; }
        };
        /// Where these slices would go, after those put aside already, and how far that fills it.
        Shelves Place(const std::vector<PixelBox>& slices, int width, std::vector<Aside>& placed) const;

        unsigned format;
        GlObject storage;
        /// Of the storage as made.
        glm::ivec2 size{0};
        int samples = -1;
        std::vector<Aside> aside;
        Shelves shelves;
    };
    struct Held {
        unsigned color = 0;
        unsigned depth = 0;
        glm::ivec2 size{0};
        int samples = 0;
    };
    /// The union of the boxes, band by band, in slices along each band.
    std::vector<PixelBox> Slices(const std::vector<PixelBox>& boxes) const;
    void Empty();

    std::optional<Held> held;
    Room colors, depths;
};

}  // namespace engine
