// A pose as an animator thinks of it: where the hips, feet, hands and bat are and which way the body faces.
// It is a row of numbers, each eased on its own between keys. docs/figures.md explains the controls.
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <bitset>

#include "rig.h"

namespace bake {

class Words;

/// Where each control's numbers start. A right limb's follow the left one's.
enum Control {
    HIPS_AT = 0,                ///< x y z
    PELVIS_TURN = HIPS_AT + 3,  ///< yaw pitch roll
    CHEST_TURN = PELVIS_TURN + 3,
    HEAD_TURN = CHEST_TURN + 3,
    BAT_AT = HEAD_TURN + 3,  ///< x y z of the handle's middle
    BLADE = BAT_AT + 3,      ///< swing tilt aim roll
    CARRY = BLADE + 4,       ///< 1 while he holds a bat
    COMMIT = CARRY + 1,      ///< how much of the clip's `turn` applies
    PLACE = COMMIT + 1,      ///< x z yaw of the whole pose
    LIMBS = PLACE + 3,
};

enum LimbControl {
    FOOT = 0,           ///< x y z of the ball of the foot, yaw, heel
    ARM = FOOT + 5,     ///< swing out bend twist
    HAND = ARM + 4,     ///< x y z of the palm
    REACH = HAND + 3,   ///< 0: ARM places the hand, 1: HAND does
    GRIP = REACH + 1,   ///< 1: the handle does
    ELBOW = GRIP + 1,   ///< degrees raised from its natural place
    WRIST = ELBOW + 1,  ///< flex twist
    FIST = WRIST + 2,   ///< fingers, forefinger
    LIMB_NUMBERS = FIST + 2,
};

constexpr int On(Side side, LimbControl control) {
    return LIMBS + int(side) * int(LIMB_NUMBERS) + int(control);
}

constexpr int POSE_NUMBERS = int(LIMBS) + 2 * int(LIMB_NUMBERS);

struct KeyPose {
    std::array<float, POSE_NUMBERS> numbers{};
    std::bitset<POSE_NUMBERS> given;

    float& operator[](int index) { return numbers[index]; }
    float operator[](int index) const { return numbers[index]; }
    glm::vec3 Vector(int index) const { return {numbers[index], numbers[index + 1], numbers[index + 2]}; }
    void SetVector(int index, glm::vec3 value);

    /// Reads a control and its numbers, if one comes next. Numbers left out keep their values.
    bool ReadControl(Words& words);
    /// Takes over what the other pose gives.
    void Overlay(const KeyPose& other);
    /// Left for right. The bat stays as it is, in the left hand.
    void Mirror();
    /// Turns the pose about the vertical through `pivot`, then moves it.
    void Move(float yaw, glm::vec3 pivot, glm::vec3 shift);
};

}  // namespace bake
