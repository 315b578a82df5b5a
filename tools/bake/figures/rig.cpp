#include "rig.h"

namespace bake {
namespace {

const std::array<RestBone, BONE_COUNT> BONES{{
    {"hips", -1, {0, 9.7f, 0}},
    {"spine", HIPS, {0, 10.9f, 0}},
    {"chest", SPINE, {0, 12.4f, 0}},
    {"neck", CHEST, {0, 15.0f, -0.15f}},
    {"head", NECK, {0, 15.9f, -0.1f}},

    {"shoulder_l", CHEST, {-0.4f, 14.3f, 0}},
    {"upper_arm_l", SHOULDER_L, {-1.95f, 14.25f, 0}},
    {"forearm_l", UPPER_ARM_L, {-1.95f, 11.25f, 0}},
    {"hand_l", FOREARM_L, {-1.95f, 8.55f, 0}},
    {"fingers_l", HAND_L, {-1.95f, 7.6f, 0}},
    {"index_l", HAND_L, {-1.95f, 7.6f, 0.3f}},
    {"palm_l", HAND_L, {-1.65f, 7.7f, 0}},
    {"thigh_l", HIPS, {-0.92f, 9.3f, 0}},
    {"shin_l", THIGH_L, {-0.92f, 5.1f, 0}},
    {"foot_l", SHIN_L, {-0.92f, 0.9f, 0}},
    {"toe_l", FOOT_L, {-0.92f, 0, 1.45f}},

    {"shoulder_r", CHEST, {0.4f, 14.3f, 0}},
    {"upper_arm_r", SHOULDER_R, {1.95f, 14.25f, 0}},
    {"forearm_r", UPPER_ARM_R, {1.95f, 11.25f, 0}},
    {"hand_r", FOREARM_R, {1.95f, 8.55f, 0}},
    {"fingers_r", HAND_R, {1.95f, 7.6f, 0}},
    {"index_r", HAND_R, {1.95f, 7.6f, 0.3f}},
    {"palm_r", HAND_R, {1.65f, 7.7f, 0}},
    {"thigh_r", HIPS, {0.92f, 9.3f, 0}},
    {"shin_r", THIGH_R, {0.92f, 5.1f, 0}},
    {"foot_r", SHIN_R, {0.92f, 0.9f, 0}},
    {"toe_r", FOOT_R, {0.92f, 0, 1.45f}},

    // The bat hangs from the top hand, so that it stays in it while two clips blend. It is modelled about the
    // origin, blade down and face forward.
    {"bat", PALM_L, {0, 0, 0}},
    {"bat_middle", BAT, {0, -5.2f, 0.2f}},
    {"bat_tip", BAT, {0, -7.2f, 0}},

    // Stays under the hips, for whatever lies on the grass beneath him.
    {"ground", -1, {0, 0, 0}},
}};

}  // namespace

Bone Opposite(Bone bone) {
    if (bone < SHOULDER_L || bone > TOE_R) return bone;
    return bone < SHOULDER_R ? On(RIGHT, bone) : Bone(bone - (SHOULDER_R - SHOULDER_L));
}

const RestBone& Rest(Bone bone) {
    return BONES[bone];
}

std::optional<Bone> BoneNamed(std::string_view name) {
    for (int bone = 0; bone < BONE_COUNT; ++bone) {
        if (BONES[bone].name == name) return Bone(bone);
    }
    return std::nullopt;
}

glm::vec3 RestOffset(Bone bone) {
    const RestBone& rest = BONES[bone];
    return rest.parent < 0 ? rest.position : rest.position - BONES[rest.parent].position;
}

}  // namespace bake
