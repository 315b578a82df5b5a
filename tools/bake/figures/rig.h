// The skeleton that every figure shares. At rest it stands straight with its arms hanging, faces +z with its
// right hand at +x, and no bone is turned: a bone's rotation is therefore also how far its flesh has turned.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <string_view>

namespace bake {

/// Parents come before their children. The right side repeats the left in the same order.
// clang-format off
enum Bone {
    HIPS, SPINE, CHEST, NECK, HEAD,
    SHOULDER_L, UPPER_ARM_L, FOREARM_L, HAND_L, FINGERS_L, INDEX_L, PALM_L, THIGH_L, SHIN_L, FOOT_L, TOE_L,
    SHOULDER_R, UPPER_ARM_R, FOREARM_R, HAND_R, FINGERS_R, INDEX_R, PALM_R, THIGH_R, SHIN_R, FOOT_R, TOE_R,
    BAT, BAT_MIDDLE, BAT_TIP, GROUND,
    BONE_COUNT
};
// clang-format on

enum Side { LEFT, RIGHT };

/// That side's twin of a left bone.
constexpr Bone On(Side side, Bone left) {
    return Bone(left + side * (SHOULDER_R - SHOULDER_L));
}

/// -1 on the left, +1 on the right.
constexpr float Outward(Side side) {
    return side == LEFT ? -1 : 1;
}

/// The twin on the other side; the bone itself if it has none.
Bone Opposite(Bone bone);

struct RestBone {
    std::string_view name;
    int parent;
    glm::vec3 position;  ///< In the figure's space.
};

const RestBone& Rest(Bone bone);
std::optional<Bone> BoneNamed(std::string_view name);

/// From the bone's parent to the bone, at rest.
glm::vec3 RestOffset(Bone bone);

struct PosedBone {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

/// Every bone in the figure's space.
using PosedRig = std::array<PosedBone, BONE_COUNT>;

}  // namespace bake
