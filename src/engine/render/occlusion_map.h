// A coarse depth picture of the big solids nearest the camera, drawn on the processor before the frame, so
// that scenery lying wholly behind them is never sent to be drawn: a software rasteriser spends nearly as
// long throwing a hidden fragment away as shading a seen one.
#pragma once

#include <array>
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
    /// Call once the solids are in, before asking what they hide.
    void Finish();

    /// Whether every point of the box lies behind the solids. A box at infinity holds directions, as the
    /// sky's do, and is hidden wherever the solids cover it at all.
    bool Hides(const Bounds& box, const Rows& rows, bool atInfinity = false) const;

    /// A point of the mesh, in the world.
    static Vec3 Place(Vec3 position, const Rows& rows);

private:
    void Fill(const std::array<Vec3, 3>& corners);

    Mat4 viewProjection{1};
    glm::ivec2 size{0};
    /// The nearest solid's depth at each cell's centre, as the depth buffer holds it: 1 where there is none.
    std::vector<float> depths;
    /// The farthest of those over each cell and its neighbours: at an edge, a cell is partly open.
    std::vector<float> farthest;
};

}  // namespace engine
