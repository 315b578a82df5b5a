/*
 * Turns a small text language into skinned meshes. `SculptFolder` runs one `Sculptor` per file,
 * all filling the same map, so a file can include shapes that an earlier one made. Statements such
 * as `on`, `colour`, `uv` and `pair` only set state, which later pieces stamp on their vertices,
 * so they must come before the piece they are meant for. Each piece statement builds a grid and
 * hands it to `Add`, which stitches it into triangles with normals and appends it, with a mirror
 * image while pairing is on. `fuse` reshades what the shape holds by then, so it follows the
 * pieces it blends.
 */
#include "sculptor.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/common/files.h"
#include "engine/animation/limb.h"
#include "words.h"

namespace bake {
namespace {

using glm::vec2;
using glm::vec3;
using Weights = std::array<float, BONE_COUNT>;

/// Rows of vertices from the top down, each running round to the figure's left.
using Grid = std::vector<std::vector<SkinVertex>>;

// Vertices closer than this count as one place when normals are summed.
constexpr float WELD_DISTANCE = 1e-3f;
constexpr float FUSING_DISTANCE = 1.2f;
constexpr float GOLDEN_ANGLE = 137.508f;
constexpr float TUFT_TIP = 0.12f;
constexpr int TUBE_ROWS_PER_SPAN = 2;
/// A dome's rim curls in by this share, which gives hair and helmets their thickness.
constexpr float RIM_CURL = 0.14f;

/// Azimuth 0 is straight ahead, 90 is the figure's left: a texture then reads properly from outside.
vec3 Around(float azimuth) {
    // The figure's left is -x: azimuth 90 gives (-1, 0, 0), and 0 gives +z.
    return {-std::sin(glm::radians(azimuth)), 0, std::cos(glm::radians(azimuth))};
}

vec3 OnSphere(float azimuth, float polar) {
    return Around(azimuth) * std::sin(glm::radians(polar)) + vec3(0, std::cos(glm::radians(polar)), 0);
}

Bone ReadBone(Words& words) {
    const std::string name = words.Word();
    const auto bone = BoneNamed(name);
    // The word is already read here, so the complaint names the line it stands on.
    if (!bone) words.Fail("no bone is called \"" + name + "\"");
    return *bone;
}

/// Smooth across seams and poles, where several vertices share a place.
void ComputeNormals(Shape& shape) {
    std::vector<vec3> sums(shape.vertices.size(), vec3(0));
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return shape.vertices[shape.indices[i + corner]].position; };
        for (size_t corner = 0; corner < 3; ++corner) {
            // The cross product is as long as twice the triangle's area, so large triangles sway a
            // normal more than slivers.
            sums[shape.indices[i + corner]] += glm::cross(at(1) - at(0), at(2) - at(0));
        }
    }
    for (SkinVertex& vertex : shape.vertices) {
        // The tiny upward start keeps `normalize` from dividing by zero when a vertex has no
        // triangles.
        vec3 sum(0, 1e-9f, 0);
        // Sums are gathered by place, not by index: the first and last vertex of a closed row
        // coincide but differ in uv, and must get the same normal. Every vertex is compared with
        // every other, so the cost grows with the square of the piece.
        for (size_t other = 0; other < sums.size(); ++other) {
            if (glm::distance(vertex.position, shape.vertices[other].position) < WELD_DISTANCE)
                sum += sums[other];
        }
        vertex.normal = glm::normalize(sum);
    }
}

// Needs at least one row, and rows of equal length, as the vertex below `i` is taken to be `i +
// width`. With rows running down and round to the left, triangles wind counter-clockwise seen from
// outside, which makes the normals point outwards.
Shape Stitch(const Grid& grid) {
    Shape shape;
    for (const auto& row : grid) shape.vertices.insert(shape.vertices.end(), row.begin(), row.end());
    const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const vec3 corner = shape.vertices[a].position;
        const vec3 area =
            glm::cross(shape.vertices[b].position - corner, shape.vertices[c].position - corner);
        // Where a whole row shares one point, as at a ball's poles or a rod's tips, one triangle
        // of each quad has no area and is dropped.
        if (glm::length(area) > WELD_DISTANCE * WELD_DISTANCE)
            shape.indices.insert(shape.indices.end(), {a, b, c});
    };
    const auto width = uint32_t(grid.front().size());
    for (uint32_t row = 0; row + 1 < grid.size(); ++row) {
        for (uint32_t i = row * width; i + 1 < (row + 1) * width; ++i) {
            triangle(i, i + 1, i + width + 1);
            triangle(i, i + width + 1, i + width);
        }
    }
    ComputeNormals(shape);
    return shape;
}

void ReverseWinding(Shape& shape) {
    for (size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i], shape.indices[i + 1]);
}

Shape Mirrored(Shape shape) {
    for (SkinVertex& vertex : shape.vertices) {
        vertex.position.x *= -1;
        vertex.normal.x *= -1;
        // Relies on the order of the bones: those from SHOULDER_L up to SHOULDER_R must be one
        // side's, with their opposites outside that range, so that each pair is swapped exactly
        // once.
        for (int bone = SHOULDER_L; bone < SHOULDER_R; ++bone) {
            std::swap(vertex.weights[bone], vertex.weights[Opposite(Bone(bone))]);
        }
    }
    // Flipping x alone would leave every triangle facing inwards.
    ReverseWinding(shape);
    return shape;
}

Shape InsideOut(Shape shape) {
    for (SkinVertex& vertex : shape.vertices) vertex.normal *= -1;
    ReverseWinding(shape);
    return shape;
}

void Append(Shape& to, const Shape& from) {
    // Indices go first, while the size of `to.vertices` is still the offset of the newcomers.
    for (const uint32_t index : from.indices) to.indices.push_back(index + uint32_t(to.vertices.size()));
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
}

/// How a loft's cross-section differs from a closed ellipse about the vertical.
struct Section {
    int sides = 0;
    // Azimuths in degrees at which a ring starts and ends; -90 to 90 would leave the back open.
    vec2 arc{-180, 180};
    float squareness = 2;
    float ribs = 0;
    float ribDepth = 0;
    bool lengthwise = false;
    bool lined = false;

    /// `radii` are to the side, the front and the back.
    vec3 Offset(float share, vec3 radii) const {
        const vec3 unit = Around(glm::mix(arc.x, arc.y, share));
        // At squareness 2 the norm is 1 and the ellipse is kept. At 4, azimuth 45 has x and z of
        // 0.707, so the norm is 0.25 + 0.25 = 0.5, its fourth root is 0.841, and the point moves
        // out from 0.707 to 0.841 of the radii, towards a rectangle's corner.
        const float norm = std::pow(std::abs(unit.x), squareness) + std::pow(std::abs(unit.z), squareness);
        // 1 at the bottom of a groove and 0 on a crest: 4 ribs put grooves at shares 0, 0.25, 0.5,
        // 0.75 and 1. A ribbed full ring needs a whole number of ribs for its ends to meet.
        const float groove = 1 - std::abs(std::sin(share * ribs * std::numbers::pi_v<float>));
        const vec3 offset = unit * vec3(radii.x, 0, unit.z > 0 ? radii.y : radii.z) *
                            ((1 - ribDepth * groove) / std::pow(norm, 1 / squareness));
        // Lengthwise rings stand upright, their front turned to the top, and stack along z. To
        // face outwards they must run from back to front, as level ones run from top to bottom.
        return lengthwise ? vec3(offset.x, offset.z, 0) : offset;
    }
};

class Sculptor {
public:
    Sculptor(std::map<std::string, Shape>& shapes, Words words) : shapes(shapes), words(std::move(words)) {}

    void Run() {
        static const std::map<std::string, void (Sculptor::*)()> STATEMENTS = {
            {"shape", &Sculptor::Open},    {"include", &Sculptor::Include}, {"on", &Sculptor::Bind},
            {"colour", &Sculptor::Colour}, {"uv", &Sculptor::Region},       {"pair", &Sculptor::Pair},
            {"single", &Sculptor::Single}, {"loft", &Sculptor::Loft},       {"tube", &Sculptor::Tube},
            {"ball", &Sculptor::Ball},     {"dome", &Sculptor::Dome},       {"fuse", &Sculptor::Fuse},
        };
        while (!words.AtEnd()) {
            const std::string word = words.Word();
            const auto statement = STATEMENTS.find(word);
            if (statement == STATEMENTS.end()) words.Fail("\"" + word + "\" is not a statement");
            // Later statements dereference `shape` without a check of their own.
            if (!shape && word != "shape") words.Fail("a shape must be opened first");
            (this->*statement->second)();
        }
    }

private:
    void Open() {
        // A map's entries stay where they are when others are added, so the pointer remains good.
        // Opening a name again adds to that shape. Weights and uv region carry over from the shape
        // before; only colour and pairing start afresh.
        shape = &shapes[words.Word()];
        colour = vec3(1);
        paired = false;
    }

    void Include() {
        const auto other = shapes.find(words.Word());
        if (other == shapes.end()) words.Fail("there is no such shape yet");
        Append(*shape, other->second);
    }

    /// `on chest`, or `on chest + spine 0.3`.
    void Bind() {
        weights = {};
        const Bone first = ReadBone(words);
        // `on chest + spine 0.3` leaves chest at 0.7. Each further bone takes its weight from the
        // first, so the sum stays 1 as long as no bone is named twice.
        weights[first] = 1;
        while (words.Accept("+")) {
            const Bone other = ReadBone(words);
            weights[other] = words.Number();
            weights[first] -= weights[other];
        }
    }

    void Colour() {
        const std::string hex = words.Word();
        if (hex.size() != 7 || hex[0] != '#') words.Fail("a colour is written #RRGGBB");
        // Two hex digits a channel: #FF8000 becomes (1, 0.502, 0).
        for (int i = 0; i < 3; ++i) colour[i] = float(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255;
    }

    /// Two corners, or one point for a plain colour.
    void Region() {
        // Braces make the reads happen from left to right, which arguments in parentheses would
        // not promise.
        uvFrom = {words.Number(), words.Number()};
        uvTo = {words.NumberOr(uvFrom.x), words.NumberOr(uvFrom.y)};
    }

    void Pair() { paired = true; }
    void Single() { paired = false; }

    // The normal stays zero until `Stitch` works it out from the triangles.
    SkinVertex Vertex(vec3 position, vec2 share) const {
        return {
            .position = position, .uv = glm::mix(uvFrom, uvTo, share), .colour = colour, .weights = weights};
    }

    /// Calls `place(u, v)`, both from 0 to 1, for every vertex.
    Grid Sweep(int sides, int rows, const auto& place) const {
        // Both counts are inclusive: the last side repeats the place of the first with a uv of its
        // own, so the texture can close. `place` gets the side as a share but the row as a whole
        // number, by which `Rod` and `Dome` recognise their extra rows.
        Grid grid(rows + 1);
        for (int row = 0; row <= rows; ++row) {
            for (int side = 0; side <= sides; ++side) {
                const vec2 share(float(side) / float(sides), float(row) / float(rows));
                grid[row].push_back(Vertex(place(share.x, row), share));
            }
        }
        return grid;
    }

    void Add(const Grid& grid, bool lined = false) {
        Shape piece = Stitch(grid);
        // The normals are already worked out, so the lining's opposite ones at the same places
        // cannot cancel them. Lining comes before mirroring, so that the twin is lined too.
        if (lined) Append(piece, InsideOut(piece));
        Append(*shape, piece);
        if (paired) Append(*shape, Mirrored(piece));
    }

    Section ReadSection() {
        // The side count comes first, then options in any order; the first word that is none of
        // them is left unread for the caller.
        Section section{.sides = int(words.Number())};
        while (true) {
            if (words.Accept("arc")) {
                section.arc = {words.Number(), words.Number()};
            } else if (words.Accept("square")) {
                section.squareness = words.Number();
            } else if (words.Accept("ribs")) {
                section.ribs = words.Number();
                section.ribDepth = words.Number();
            } else if (words.Accept("lengthwise")) {
                section.lengthwise = true;
            } else if (words.Accept("lined")) {
                section.lined = true;
            } else {
                return section;
            }
        }
    }

    void Loft() {
        const Section section = ReadSection();
        Grid grid;
        std::vector<float> depths;
        while (words.Accept("ring")) {
            const vec3 centre = words.Vector();
            vec3 radii(words.Number());
            // One radius makes a round ring, a second sets front and back, and a third the back
            // alone.
            radii.y = words.NumberOr(radii.x);
            radii.z = words.NumberOr(radii.y);
            // The new weights hold for this ring and everything after it, so a loft can pass from
            // bone to bone as it goes.
            if (words.Accept("on")) Bind();
            depths.push_back(section.lengthwise ? centre.z : centre.y);
            auto& row = grid.emplace_back();
            for (int side = 0; side <= section.sides; ++side) {
                const float share = float(side) / float(section.sides);
                row.push_back(Vertex(centre + section.Offset(share, radii), {share, 0}));
            }
        }
        if (grid.size() < 2) words.Fail("a loft needs two rings");

        const float depth = depths.back() - depths.front();
        for (size_t row = 0; row < grid.size(); ++row) {
            // v follows the real distance rather than the ring's number, so uneven rings do not
            // stretch the texture: heights 1.5, 1.4 and 1.0 give shares 0, 0.2 and 1. That needs
            // the last ring, hence this second pass.
            const float share = depth == 0 ? 0 : (depths[row] - depths.front()) / depth;
            for (SkinVertex& vertex : grid[row]) vertex.uv.y = glm::mix(uvFrom.y, uvTo.y, share);
        }
        while (words.Accept("pull")) Pull(grid);
        Add(grid, section.lined);
    }

    /// Lets a limb's bone, and its twin, drag the trunk near a point along with it.
    void Pull(Grid& grid) {
        const Bone bone = ReadBone(words);
        const vec3 centre = words.Vector();
        const float radius = words.Number();
        const float strength = words.Number();
        for (auto& row : grid) {
            for (SkinVertex& vertex : row) {
                // Vertices across x = 0 from `centre` are measured as if mirrored and go to the
                // opposite bone; those on x = 0 stay with the named one.
                const bool twin = vertex.position.x * centre.x < 0;
                const float distance = glm::distance(vertex.position * vec3(twin ? -1 : 1, 1, 1), centre);
                const float share = strength * (1 - glm::smoothstep(0.0f, radius, distance));
                // Shrinking the old weights before adding the share keeps a sum of 1: halfway out
                // with strength 0.8 the share is 0.4, and the rest are scaled by 0.6.
                for (float& weight : vertex.weights) weight *= 1 - share;
                vertex.weights[twin ? Opposite(bone) : bone] += share;
            }
        }
    }

    /// A smooth rod through the points, with closed ends.
    Grid Rod(int sides, vec2 radii, const std::vector<vec3>& points) const {
        const int spans = int(points.size()) - 1;
        const int rowsPerSpan = spans > 1 ? TUBE_ROWS_PER_SPAN : 1;
        const int last = spans * rowsPerSpan;
        // Clamping repeats the end points, which gives the spline the outer neighbours it needs in
        // the first and last span.
        const auto point = [&](int i) { return points[std::clamp(i, 0, spans)]; };
        const auto centre = [&](int row) {
            const int span = std::clamp(row, 0, last) / rowsPerSpan;
            const float t = float(std::clamp(row, 0, last) % rowsPerSpan) / float(rowsPerSpan);
            return glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2), t);
        };
        std::vector<glm::quat> frames;
        glm::quat frame(1, 0, 0, 0);
        for (int row = 0; row <= last; ++row) {
            // Each frame is the previous one turned just far enough to follow the path, so the rod
            // does not twist about itself. The first starts from straight down, as rows run
            // downwards.
            frame = engine::ShortestArc(frame * vec3(0, -1, 0), centre(row + 1) - centre(row - 1)) * frame;
            frames.push_back(frame);
        }
        // Two more rows than rings: 3 points give 5 rings and 7 rows. The outermost rows shrink to
        // a point 0.7 radii beyond each end and close the rod.
        return Sweep(sides, last + 2, [&](float u, int row) {
            const int ring = std::clamp(row - 1, 0, last);
            const bool cap = ring != row - 1;
            const vec3 offset = cap ? vec3(0, row == 0 ? 0.7f : -0.7f, 0) : Around(u * 360 - 180);
            return centre(ring) +
                   frames[ring] * offset * glm::mix(radii.x, radii.y, float(ring) / float(last));
        });
    }

    void Tube() {
        const int sides = int(words.Number());
        const vec2 radii{words.Number(), words.Number()};
        std::vector<vec3> points{words.Vector(), words.Vector()};
        while (words.AtNumber()) points.push_back(words.Vector());
        Add(Rod(sides, radii, points));
    }

    void Ball() {
        const int sides = int(words.Number());
        // 12 sides get 8 rows; 4 would get 2 and are raised to 3.
        const int rows = std::max(3, sides * 2 / 3);
        const vec3 centre = words.Vector();
        const vec3 radii = words.Vector();
        Add(Sweep(sides, rows, [&](float u, int row) {
            return centre + radii * OnSphere(u * 360 - 180, 180 * float(row) / float(rows));
        }));
    }

    /// The top of an ellipsoid, down to a rim given as polar angles from the front round to the back.
    void Dome() {
        const int sides = int(words.Number());
        const int rows = int(words.Number());
        const vec3 centre = words.Vector();
        const vec3 radii = words.Vector();
        std::vector<float> rim{words.Number(), words.Number()};
        while (words.AtNumber()) rim.push_back(words.Number());
        const float lumps = words.Accept("lumps") ? words.Number() : 0;

        Add(Sweep(sides, rows + 1, [&](float u, int row) {
            const float azimuth = u * 360 - 180;
            // A rim of 60, 80 and 110 has two spans: azimuth 45 lies 0.5 along, so its edge is at
            // 70. At the very back `along` is 2, and `span` is held at 1 to keep `span + 1` inside
            // the list.
            const float along = std::abs(azimuth) / 180 * float(rim.size() - 1);
            const size_t span = std::min(size_t(along), rim.size() - 2);
            const float edge = glm::mix(rim[span], rim[span + 1], along - float(span));
            const vec3 unit = OnSphere(azimuth, edge * float(std::min(row, rows)) / float(rows));
            // Depends on the direction alone, so both ends of a row agree and the seam stays shut.
            const float lump = std::sin(unit.x * 9 + 1) * std::sin(unit.y * 9) * std::sin(unit.z * 9 + 2);
            // The extra last row repeats the rim at 0.86 of the size.
            return centre + radii * unit * (row > rows ? 1 - RIM_CURL : 1 + lumps * lump);
        }));
        while (words.Accept("tufts")) Tufts(centre, radii);
    }

    /// Shades the pieces that meet about a point, and about its twin, as if they were one surface.
    void Fuse() {
        const vec3 centre = words.Vector();
        const float radius = words.Number();
        // A copy, so that no vertex blends in normals that this loop has already changed.
        const std::vector<SkinVertex> before = shape->vertices;
        for (SkinVertex& vertex : shape->vertices) {
            // Both sides are folded onto positive x, so `centre` has to be given there.
            const vec3 onRight(std::abs(vertex.position.x), vertex.position.y, vertex.position.z);
            const float share = 1 - glm::smoothstep(radius / 2, radius, glm::distance(onRight, centre));
            vec3 sum(0);
            for (const SkinVertex& other : before) {
                const float nearness = 1 - glm::distance(other.position, vertex.position) / FUSING_DISTANCE;
                // A vertex counts itself with nearness 1, so the sum cannot be zero. Leaving out
                // normals that face away keeps a lining from blending with its outer side.
                if (nearness > 0 && glm::dot(other.normal, vertex.normal) > 0) sum += other.normal * nearness;
            }
            vertex.normal = glm::normalize(glm::mix(vertex.normal, glm::normalize(sum), share));
        }
    }

    /// Spikes spread evenly over a dome's crown, no further out than `width` from the parting.
    void Tufts(vec3 centre, vec3 radii) {
        const int count = int(words.Number());
        const float polar = words.Number();
        const float width = words.Number();
        const float thickness = words.Number();
        const float length = words.Number();
        const vec3 lean = words.Vector();
        for (int i = 0; i < count; ++i) {
            vec3 unit =
                OnSphere(GOLDEN_ANGLE * float(i), polar * std::sqrt((float(i) + 0.5f) / float(count)));
            unit = glm::normalize(unit * vec3(width, 1, 1));
            // Roots are sunk to 0.86 of the radii, so that no gap shows where a tuft leaves the
            // dome.
            const vec3 root = centre + radii * unit * (1 - RIM_CURL);
            Add(Rod(4, {thickness, thickness * TUFT_TIP},
                    {root, root + glm::normalize(unit + lean) * length}));
        }
    }

    std::map<std::string, Shape>& shapes;
    Words words;
    Shape* shape = nullptr;
    Weights weights{};
    vec3 colour{1};
    vec2 uvFrom{0};
    vec2 uvTo{1};
    bool paired = false;
};

}  // namespace

std::map<std::string, Shape> SculptFolder(const std::filesystem::path& folder) {
    std::map<std::string, Shape> shapes;
    for (const auto& file : FilesIn(folder, ".txt")) Sculptor(shapes, Words::FromFile(file)).Run();
    return shapes;
}

}  // namespace bake
