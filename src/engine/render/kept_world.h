// A still camera's picture of the world that does not move, kept with its depths and stencil: its next
// frames start from a copy of it and draw only what moves over it. Most of a frame behind the bowler is
// the ground, the stands and the sky, and none of them moves while the ball is bowled.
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
    };

    /// The candidates are given in the order that they are drawn. A played frame is one that the player
    /// sees in turn; a frame drawn only to be looked at, such as a screenshot, may start from a world that a
    /// played frame kept, but it neither keeps one nor counts as the last frame seen.
    Decision Decide(const KeptView& view, const std::vector<Candidate>& candidates, bool isPlayed,
                    bool canKeep) const;
    /// After the frame: what was kept, if it chose to keep.
    void Kept(const KeptView& view, const std::vector<Candidate>& candidates, const Decision& decision,
              bool isPlayed);
    /// After a played frame: how this camera saw its candidates, for the next frame to compare with.
    void Saw(const KeptView& view, const std::vector<Candidate>& candidates);
    /// Forgets the cameras that the last played frame did not draw, and the picture kept through them.
    /// Gives whether the kept picture went.
    bool ForgetAllBut(const std::vector<const Camera*>& drawn);

private:
    /// Whether each occluder that the kept world was cut by is still there, where it was.
    bool StillHides(const std::vector<Candidate>& candidates) const;

    struct Seen {
        KeptView view;
        std::unordered_map<const MeshRenderer*, KeptLook> looks;
    };
    struct Picture {
        KeptView view;
        std::vector<KeptLook> world;
        std::vector<KeptLook> occluders;
        bool byPlayedFrame = false;
    };

    std::unordered_map<const Camera*, Seen> seen;
    std::optional<Picture> kept;
};

/// The kept picture on the graphics card, and the copies to and from the camera's target.
class KeptWorld {
public:
    /// GL ES 3.2 copies a multisampled picture whole; earlier versions cannot write one but by drawing.
    static bool CanCopy();

    /// From the target's storage into the kept picture, or back, within the camera's pixels.
    void Keep(unsigned color, unsigned depth, glm::ivec2 size, int samples, glm::ivec2 min, glm::ivec2 max);
    void Restore(unsigned color, unsigned depth, glm::ivec2 min, glm::ivec2 max) const;
    void Release();

private:
    glm::ivec2 size{0};
    int samples = -1;
    GlObject color;
    GlObject depth;
};

}  // namespace engine
