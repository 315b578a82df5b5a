// A small modelling kit: quads, boxes, beams and turned shapes, gathered into one mesh for each material.
// Faces are listed clockwise as seen from outside; angles are degrees from +z towards +x.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

using Colour = glm::vec4;

inline constexpr Colour WHITE{1};

Colour Rgb(uint32_t hex);
Colour Shade(Colour colour, float brightness);
std::array<uint8_t, 4> ToBytes(Colour colour);

/// The point at that angle, distance from the vertical axis (`place.x`) and height (`place.y`).
glm::vec3 Polar(float angle, glm::vec2 place);

/// The part of a picture that a quad shows; v runs downwards.
struct UvRect {
    glm::vec2 topLeft{0, 0};
    glm::vec2 bottomRight{1, 1};
};

struct Corner {
    glm::vec3 position{};
    Colour colour = WHITE;
    glm::vec2 uv{};
    glm::vec3 normal{};
};

struct Geometry {
    std::vector<Corner> corners;
    std::vector<uint32_t> indices;
};

/// Draws into one mesh, at one place and size. Pens are cheap values: `At` gives another.
class Pen {
public:
    explicit Pen(Geometry& geometry) : geometry(&geometry) {}

    Pen At(glm::vec3 offset, float yaw = 0, glm::vec3 scale = glm::vec3(1)) const;
    Pen Tilted(float pitch, float roll = 0) const;
    /// The same place, another mesh.
    Pen With(const Pen& other) const;

    /// Flat and convex.
    void Face(std::vector<Corner> corners) const;
    void Face(const std::vector<glm::vec3>& points, Colour colour) const;
    void TwoSidedFace(std::vector<glm::vec3> points, Colour colour) const;
    /// Upright about the pen's place, facing -z.
    void Panel(glm::vec2 size, Colour colour = WHITE, UvRect uv = {}) const;
    /// Lying on the ground about the pen's place, with the picture's top towards +z.
    void Patch(glm::vec2 size, Colour colour = WHITE, UvRect uv = {}) const;
    /// A piece of a ring between two places. Going up it faces the axis; going outwards it faces the sky.
    void Band(glm::vec2 angles, glm::vec2 from, glm::vec2 to, Colour atFrom, Colour atTo,
              UvRect uv = {}) const;
    void Band(glm::vec2 angles, glm::vec2 from, glm::vec2 to, Colour colour) const;

    /// Stands on `foot`. A picture repeats on its walls every `tile` units.
    void Box(glm::vec3 foot, glm::vec3 size, Colour colour, float tile = 1) const;
    void Beam(glm::vec3 from, glm::vec3 to, float thickness, Colour colour) const;
    /// Turns an outline of (radius, height), from the bottom up, about the vertical axis.
    void Lathe(const std::vector<glm::vec2>& outline, int sides, Colour colour, float tile = 1) const;
    void Ball(glm::vec3 centre, glm::vec3 radii, Colour colour, int sides = 10) const;
    /// A smooth sheet over (u, v) in 0..1; seen from the front, u runs right and v up.
    void Sheet(int columns, int rows, const std::function<Corner(float u, float v)>& cornerAt) const;

private:
    void Add(Corner corner) const;

    Geometry* geometry;
    glm::mat4 frame{1};
};

/// A model in the making: named parts, each with one mesh for every material it uses.
class Modeller {
public:
    struct Part {
        std::string parent;
        glm::vec3 position{};
        glm::vec3 rotation{};
        std::map<std::string, Geometry> meshes;
    };

    /// A part with no meshes marks a place. A parent must be added before its children.
    Part& AddPart(const std::string& name, Part part);
    /// Draws into the part, which is added at the origin when it is new.
    Pen Draw(const std::string& part, const std::string& material);

    const std::vector<std::string>& PartNames() const { return order; }
    const Part& PartNamed(const std::string& name) const { return parts.at(name); }

private:
    std::map<std::string, Part> parts;
    std::vector<std::string> order;
};

}  // namespace bake
