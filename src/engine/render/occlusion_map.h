// A coarse depth picture of the big solids nearest the camera, drawn on the processor before the frame, so
// that scenery lying wholly behind them is never sent to be drawn: a software rasteriser spends nearly as
// long throwing a hidden fragment away as shading a seen one.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/mesh.h"

namespace engine {

class OcclusionMap {
public:
    /// Where a mesh is: the top three rows of its matrix.
    using Rows = std::array<Vec4, 3>;

    /// Empty, for a camera with that view and projection, `height` cells high and as wide as `aspect` makes
    /// it.
    void Begin(const Mat4& viewProjection, int height, float aspect);
    /// A solid that hides what lies behind it, drawn as GL draws it: with its back faces culled or not, and
    /// its faces turned by a mirroring matrix. Triangles that cross the near plane are left out.
    void Add(const Mesh& mesh, const Rows& rows, bool cullsBack, bool isMirrored);
    /// The same for a mesh whose corners are `placed` already, in clip space, as a skin's are: its triangles
    /// are three of `indices` each.
    void AddPlaced(std::span<const Vec4> placed, std::span<const uint32_t> indices, bool cullsBack,
                   bool isMirrored);
    /// Call once the solids are in, before asking what they hide.
    void Finish();

    /// Whether every point of the box lies behind the solids. A box at infinity holds directions, as the
    /// sky's do, and is hidden wherever the solids cover it at all.
    bool Hides(const Bounds& box, const Rows& rows, bool atInfinity = false) const;

    /// For each column of cells, the lowest and highest row in which some of the box may show past the
    /// solids: a column's range widens to hold them, and one where none shows is left as it was. Gives
    /// whether any shows. A range that holds nothing has its low above its high.
    bool Open(const Bounds& box, const Rows& rows, std::vector<glm::ivec2>& columns) const;
    /// Likewise for the cells that nothing covers, where what lies at infinity shows: the sky.
    void OpenToInfinity(std::vector<glm::ivec2>& columns) const;
    /// Columns by rows.
    glm::ivec2 Size() const { return size; }

    /// A point of the mesh, in the world.
    static Vec3 Place(Vec3 position, const Rows& rows);

private:
    /// The cells that the box may cover, from the first to the last, and its nearest depth; none when it lies
    /// off the picture.
    struct Cover {
        glm::ivec2 first, last;
        float nearest;
    };

    void Fill(const std::array<Vec3, 3>& corners);
    std::optional<Cover> CellsOf(const Bounds& box, const Rows& rows, bool atInfinity) const;

    Mat4 viewProjection{1};
    glm::ivec2 size{0};
    /// The nearest solid's depth at each cell's centre, as the depth buffer holds it, or more than any where
    /// there is none.
    /// It has a frame of a cell's width round the picture.
    std::vector<float> depths;
    /// The farthest of those over each cell and its neighbours: at an edge, a cell is partly open.
    std::vector<float> farthest;
    /// What each of those is drawn from, kept between maps: a mesh's corners in clip space, and the
    /// deepest of each depth and its neighbours across.
    std::vector<Vec4> clips;
    std::vector<float> across;
};

}  // namespace engine
