/*
 * Builds meshes out of simple shapes. A Pen pairs a target mesh with a frame; its shapes reduce to
 * Face for flat pieces with sharp edges, or Sheet for curved ones with smooth shading, and both
 * pass their corners through Add, which applies the frame. Methods that move a pen return a
 * changed copy that still draws into the same mesh. The Modeller owns the meshes, so it must
 * outlive its pens.
 */
#include "modeller.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace bake {

using glm::vec2;
using glm::vec3;

Colour Rgb(uint32_t hex) {
    return Colour(hex >> 16, (hex >> 8) & 255, hex & 255, 255) / 255.0f;
}

Colour Shade(Colour colour, float brightness) {
    // Only the top is capped, so a bright tint cannot pass 1; alpha is left alone.
    return {glm::min(vec3(colour) * brightness, 1.0f), colour.a};
}

std::array<uint8_t, 4> ToBytes(Colour colour) {
    // Conversion to bytes cuts off the fraction, so adding 0.5 rounds: 0.5 becomes 128. Clamping
    // first keeps 1 at 255.
    const glm::u8vec4 bytes = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

vec3 Polar(float angle, vec2 place) {
    return {place.x * std::sin(glm::radians(angle)), place.y, place.x * std::cos(glm::radians(angle))};
}

Pen Pen::At(vec3 offset, float yaw, vec3 scale) const {
    Pen pen = *this;
    // Points are scaled first, then turned, then moved. The offset is measured in this pen's own
    // frame, so it is stretched and turned by whatever came before.
    pen.frame = glm::scale(glm::rotate(glm::translate(frame, offset), glm::radians(yaw), {0, 1, 0}), scale);
    return pen;
}

Pen Pen::Tilted(float pitch, float roll) const {
    Pen pen = *this;
    pen.frame =
        glm::rotate(glm::rotate(frame, glm::radians(pitch), {1, 0, 0}), glm::radians(roll), {0, 0, 1});
    return pen;
}

Pen Pen::With(const Pen& other) const {
    Pen pen = *this;
    pen.geometry = other.geometry;
    return pen;
}

void Pen::Add(Corner corner) const {
    corner.position = frame * glm::vec4(corner.position, 1);
    // The inverse transpose keeps normals square to the surface under uneven scales, such as a
    // flattened Ball. It needs a scale without zeros and a normal that is not zero.
    corner.normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(frame))) * corner.normal);
    geometry->corners.push_back(corner);
}

// Cuts the outline into a fan from the first corner, which is why it must be convex: four corners
// give 0-1-2 and 0-2-3. The summed cross products give one normal for the whole face, so there
// must be at least three corners and some area.
void Pen::Face(std::vector<Corner> corners) const {
    const auto first = static_cast<uint32_t>(geometry->corners.size());
    vec3 normal{};
    for (uint32_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1].position - corners[0].position,
                             corners[i].position - corners[0].position);
        geometry->indices.insert(geometry->indices.end(), {first, first + i - 1, first + i});
    }
    for (Corner& corner : corners) {
        corner.normal = normal;
        Add(corner);
    }
}

void Pen::Face(const std::vector<vec3>& points, Colour colour) const {
    std::vector<Corner> corners;
    for (vec3 point : points) corners.push_back({point, colour});
    Face(corners);
}

void Pen::TwoSidedFace(std::vector<vec3> points, Colour colour) const {
    Face(points, colour);
    // The back gets corners of its own, since its normal is the opposite one.
    std::ranges::reverse(points);
    Face(points, colour);
}

void Pen::Panel(vec2 size, Colour colour, UvRect uv) const {
    const vec2 half = size / 2.0f;
    Face({{{-half.x, -half.y, 0}, colour, {uv.topLeft.x, uv.bottomRight.y}},
          {{-half.x, half.y, 0}, colour, uv.topLeft},
          {{half.x, half.y, 0}, colour, {uv.bottomRight.x, uv.topLeft.y}},
          {{half.x, -half.y, 0}, colour, uv.bottomRight}});
}

void Pen::Patch(vec2 size, Colour colour, UvRect uv) const {
    // Pitching by 90 carries the panel's top to +z and its front from -z to straight up.
    Tilted(90).Panel(size, colour, uv);
}

// One flat quad, so a round ring takes many narrow bands. Swapping the two angles, or `from` and
// `to`, turns the face over.
void Pen::Band(vec2 angles, vec2 from, vec2 to, Colour atFrom, Colour atTo, UvRect uv) const {
    Face({{Polar(angles[0], from), atFrom, {uv.topLeft.x, uv.bottomRight.y}},
          {Polar(angles[0], to), atTo, uv.topLeft},
          {Polar(angles[1], to), atTo, {uv.bottomRight.x, uv.topLeft.y}},
          {Polar(angles[1], from), atFrom, uv.bottomRight}});
}

void Pen::Band(vec2 angles, vec2 from, vec2 to, Colour colour) const {
    Band(angles, from, to, colour, colour);
}

void Pen::Box(vec3 foot, vec3 size, Colour colour, float tile) const {
    for (int wall = 0; wall < 4; ++wall) {
        const float width = wall % 2 == 0 ? size.x : size.z;
        const float depth = wall % 2 == 0 ? size.z : size.x;
        // Repeats are rounded to quarters of a picture, never below one quarter: a wall 100 wide
        // with a tile of 70 shows 1.5.
        const vec2 repeats = glm::max(glm::round(vec2(width, size.y) / tile * 4.0f), 1.0f) / 4.0f;
        At(foot, 90.0f * wall)
            .At({0, size.y / 2, -depth / 2})
            .Panel({width, size.y}, colour, {{0, 0}, repeats});
    }
    const UvRect plain{{0, 0}, {0, 0}};
    At(foot + vec3(0, size.y, 0)).Patch({size.x, size.z}, colour, plain);
    // The underside is left out when the box stands at height 0 or lower in the pen's own frame; a
    // raised `foot`, as for a bridge deck, gets one.
    if (foot.y > 0) At(foot).Tilted(180).Patch({size.x, size.z}, colour, plain);
}

void Pen::Beam(vec3 from, vec3 to, float thickness, Colour colour) const {
    const vec3 along = glm::normalize(to - from);
    // The cross product with the y axis vanishes for an upright beam, so steep ones use the x axis
    // instead. `from` and `to` must differ.
    const vec3 across =
        glm::normalize(glm::cross(along, std::abs(along.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0)));
    const vec3 sides[] = {across, glm::cross(across, along), -across, glm::cross(along, across)};
    for (int i = 0; i < 4; ++i) {
        // Corners sit 0.7 of the thickness from the centre line, which makes each side about one
        // thickness wide. The ends stay open.
        const vec3 left = sides[i] * thickness * 0.7f;
        const vec3 right = sides[(i + 1) % 4] * thickness * 0.7f;
        Face({from + left, to + left, to + right, from + right}, colour);
    }
}

void Pen::Lathe(const std::vector<vec2>& outline, int sides, Colour colour, float tile) const {
    const int rows = static_cast<int>(outline.size()) - 1;
    // Whole repeats let the picture meet itself where the turn closes. Radius 46 with a tile of 90
    // gives 3.2, rounded to 3; the first radius decides for the full height.
    const float repeats = std::max(1.0f, std::round(outline[0].x * glm::two_pi<float>() / tile));
    Sheet(sides, rows, [&](float u, float v) {
        // At v = 1 the row would be one past the last segment, so it is held there and the mix
        // reaches the final point.
        const int row = std::min(static_cast<int>(v * rows), rows - 1);
        const vec2 place = glm::mix(outline[row], outline[row + 1], v * rows - row);
        return Corner{Polar(-360 * u, place), colour, {u * repeats, -place.y / tile}};
    });
}

void Pen::Ball(vec3 centre, vec3 radii, Colour colour, int sides) const {
    // A unit ball, from its bottom pole at v = 0 to its top at v = 1, stretched by the pen's
    // scale.
    At(centre, 0, radii).Sheet(sides, sides * 2 / 3, [&](float u, float v) {
        const float rise = v * glm::pi<float>();
        return Corner{Polar(-360 * u, {std::sin(rise), -std::cos(rise)}), colour, {u, 1 - v}};
    });
}

void Pen::Sheet(int columns, int rows, const std::function<Corner(float, float)>& cornerAt) const {
    // Slopes are taken just inside the edges, where a sheet may close to a point.
    constexpr float STEP = 0.004f;
    const auto at = [&](float u, float v) { return cornerAt(u, v).position; };
    const auto first = static_cast<uint32_t>(geometry->corners.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const vec2 place = vec2(column, row) / vec2(columns, rows);
            const vec2 in = glm::clamp(place, STEP, 1 - STEP);
            // `cornerAt` is called five times for each corner, once for the corner and four times
            // for the slopes, so it must give the same answer for the same place. Any normal it
            // sets is replaced.
            Corner corner = cornerAt(place.x, place.y);
            corner.normal = glm::cross(at(in.x, in.y + STEP) - at(in.x, in.y - STEP),
                                       at(in.x + STEP, in.y) - at(in.x - STEP, in.y));
            Add(corner);
            // The last row and column only close the quads before them. A sheet of 8 by 1 has 18
            // corners and 8 quads.
            if (row == rows || column == columns) continue;
            const uint32_t low = first + row * (columns + 1) + column;
            const uint32_t high = low + columns + 1;
            geometry->indices.insert(geometry->indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

Modeller::Part& Modeller::AddPart(const std::string& name, Part part) {
    // An existing part is kept and the new one ignored, so a part's place must be set before the
    // first Draw into it.
    const auto [place, isNew] = parts.try_emplace(name, std::move(part));
    // The map sorts by name, so the order of adding is kept separately for numbering the nodes.
    if (isNew) order.push_back(name);
    return place->second;
}

Pen Modeller::Draw(const std::string& part, const std::string& material) {
    // Entries of a std::map stay where they are as others are added, so earlier pens remain valid.
    return Pen(AddPart(part, {}).meshes[material]);
}

}  // namespace bake
