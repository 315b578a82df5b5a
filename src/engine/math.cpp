/*
 * The larger pieces of the maths: directions, angles, rotations, colour text and the ray test
 * against a box. They are free of shared state, and inputs with no usable direction get a plain
 * answer instead of a NaN. Euler and ToEuler must agree on the order of turns, since one undoes
 * the other.
 */
#include "engine/math.h"

#include "base/strings.h"

namespace engine {
namespace {

constexpr float TINY = 1e-5f;

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", colors::WHITE},
    {"black", colors::BLACK},
    {"clear", colors::CLEAR},
    {"grey", colors::GREY},
    {"red", colors::RED},
    {"green", colors::GREEN},
    {"blue", colors::BLUE},
    {"yellow", colors::YELLOW},
    {"orange", Color::FromHex(0xFFA500)},
    {"cyan", Color::FromHex(0x00FFFF)},
    {"magenta", Color::FromHex(0xFF00FF)},
    {"lime", Color::FromHex(0x00FF00)},
    {"purple", Color::FromHex(0x800080)},
};

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > TINY ? v / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (lengths < TINY * TINY) return 0;
    // Rounding can push the quotient of parallel vectors just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float MoveTowards(float from, float to, float maxStep) {
    // Never overshoots: from 0 towards 10, a step of 3 gives 3 and a step of 12 gives 10.
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero distance keeps a negative step from dividing by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor turns first: roll, then pitch, then yaw.
    return glm::angleAxis(angles.y, AXIS_UP) * glm::angleAxis(angles.x, AXIS_RIGHT) *
           glm::angleAxis(angles.z, AXIS_FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    // The forward axis has y = -sin(pitch): a pitch of 30 gives -0.5, and asin(0.5) is 30 again.
    Vec3 angles(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)), 0, 0);
    if (std::abs(forward.y) < 1 - TINY) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        angles.y = std::atan2(-right.z, right.x);
    }
    // Brings negative angles round: -90 becomes 270, while 90 becomes 450 and then 90 again.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` along the view leaves no sideways axis, so another is crossed instead. Looking straight
    // up, z = (0, 1, 0) crossed with forward gives x = (1, 0, 0).
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.5f ? AXIS_FORWARD : AXIS_UP));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        const std::string wanted = base::ToLower(text);
        for (const auto& [name, color] : NAMED_COLORS) {
            if (name == wanted) return color;
        }
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so "#12x456" is refused.
    // Overlong text is turned down by its length below.
    if (std::from_chars(digits.data(), last, value, 16).ptr != last) return std::nullopt;
    if (digits.size() == 6) return FromHex(static_cast<int>(value));
    // "#ff000080" splits into 0xff0000 and 0x80, an alpha of 128 / 255.
    if (digits.size() == 8) return FromHex(static_cast<int>(value >> 8)).WithAlpha((value & 255) / 255.0f);
    return std::nullopt;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Narrows one stretch of the ray axis by axis. Starting at 0 gives 0 from inside and leaves
    // boxes behind the ray out. For z from 4 to 6 and a direction of (0, 0, 2) from the origin,
    // the stretch is 2 to 3.
    float enter = 0;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along the slab never crosses its sides, and dividing by zero could give NaN; it
        // only has to lie between them.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float toMax = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
