// Vectors, rotations, colours and boxes. The world is left-handed: x right, y up, z forward.
// Angles are degrees. Euler angles apply z, then x, then y; positive pitch looks down.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float PI = 3.14159265358979f;
constexpr Vec3 AXIS_RIGHT{1, 0, 0};
constexpr Vec3 AXIS_UP{0, 1, 0};
constexpr Vec3 AXIS_FORWARD{0, 0, 1};
constexpr Quat NO_ROTATION{1, 0, 0, 0};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline float SqrMagnitude(Vec3 v) {
    return glm::dot(v, v);
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrMagnitude(a - b);
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
/// 0..180; 0 when either has no direction.
float AngleBetween(Vec3 a, Vec3 b);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// Each in 0..360.
Vec3 ToEuler(Quat rotation);
/// Turns +z towards `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = AXIS_UP);
inline Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}

/// sRGB, with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// "#rrggbb", "#rrggbbaa" or a name such as "red", in either letter case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color CLEAR{0, 0, 0, 0};
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color YELLOW{1, 0.92f, 0.016f, 1};
}  // namespace colors

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = AXIS_FORWARD;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec3 p) const { return ClosestPoint(p) == p; }
    Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, min, max); }
    /// How many lengths of its direction the ray travels to reach the box; 0 from inside.
    std::optional<float> IntersectRay(const Ray& ray) const;
};

}  // namespace engine
