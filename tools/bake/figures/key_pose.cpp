/*
 * Reads named controls from clip text into a flat array of pose numbers, and overlays, mirrors and
 * moves the poses so built. A bit for each number records whether it was given, which lets a
 * partial pose change another without disturbing the rest. Reading sets these bits, Overlay merges
 * them and Mirror swaps them between the sides, while Move leaves them alone.
 */
#include "key_pose.h"

#include <string_view>
#include <utility>

#include "words.h"

namespace bake {
namespace {

// A run of numbers in the pose. For a limb, `first` is relative to the side and must go through
// On.
struct ControlName {
    std::string_view name;
    int first;
    int count;
};

constexpr ControlName BODY_CONTROLS[] = {
    {"hips", HIPS_AT, 3},   {"pelvis", PELVIS_TURN, 3}, {"chest", CHEST_TURN, 3},
    {"head", HEAD_TURN, 3}, {"bat", BAT_AT, 3},         {"blade", BLADE, 4},
    {"carry", CARRY, 1},    {"commit", COMMIT, 1},      {"at", PLACE, 3},
};

/// Written with `l` or `r` in front for one side, and with `s` behind for both: lfoot, rarm, fists.
constexpr ControlName LIMB_CONTROLS[] = {
    {"foot", FOOT, 5},   {"arm", ARM, 4},     {"hand", HAND, 3}, {"grip", GRIP, 1},
    {"elbow", ELBOW, 1}, {"wrist", WRIST, 2}, {"fist", FIST, 2},
};

// Fewer numbers than the control holds are accepted: "hips 0 5" sets the first two and leaves the
// third not given.
void ReadNumbers(KeyPose& pose, int first, int count, Words& words) {
    for (int i = first; i < first + count && words.AtNumber(); ++i) {
        pose[i] = words.Number();
        pose.given.set(i);
    }
}

void ReadLimb(KeyPose& pose, Side side, const ControlName& control, Words& words) {
    ReadNumbers(pose, On(side, LimbControl(control.first)), control.count, words);
    if (control.first != ARM && control.first != HAND) return;

    // Whichever way of placing a hand was named last holds.
    pose[On(side, REACH)] = control.first == HAND ? 1 : 0;
    // Placing the arm or hand clears the grip, so a grip must be written after it to last.
    pose[On(side, GRIP)] = 0;
    pose.given.set(On(side, REACH)).set(On(side, GRIP));
}

}  // namespace

void KeyPose::SetVector(int index, glm::vec3 value) {
    for (int axis = 0; axis < 3; ++axis) numbers[index + axis] = value[axis];
}

// On false no word has been taken, so the caller can try the same word as a pose name.
bool KeyPose::ReadControl(Words& words) {
    for (const ControlName& control : BODY_CONTROLS) {
        if (!words.Accept(control.name)) continue;
        ReadNumbers(*this, control.first, control.count, words);
        return true;
    }
    for (const ControlName& control : LIMB_CONTROLS) {
        const std::string name(control.name);
        if (words.Accept("l" + name)) {
            ReadLimb(*this, LEFT, control, words);
        } else if (words.Accept("r" + name)) {
            ReadLimb(*this, RIGHT, control, words);
        } else if (words.Accept(name + "s")) {
            // Both sides read the same numbers: the left from a copy, the right from the caller's
            // words, which moves those on just once.
            Words again = words;
            ReadLimb(*this, LEFT, control, again);
            ReadLimb(*this, RIGHT, control, words);
            // "hands 4 10 2" puts the right hand at x = 4 and the left at x = -4.
            if (control.first == HAND) numbers[On(LEFT, HAND)] *= -1;
        } else {
            continue;
        }
        return true;
    }
    return false;
}

void KeyPose::Overlay(const KeyPose& other) {
    for (int i = 0; i < POSE_NUMBERS; ++i) {
        if (other.given[i]) numbers[i] = other[i];
    }
    given |= other.given;
}

// Swaps the two limb blocks together with their given bits, then reverses sideways positions and
// the turns that change sense in a mirror. A left foot at x = 10 with heading 20 becomes a right
// foot at x = -10 with heading -20.
void KeyPose::Mirror() {
    for (int left = LIMBS, right = On(RIGHT, FOOT); right < POSE_NUMBERS; ++left, ++right) {
        std::swap(numbers[left], numbers[right]);
        const bool leftGiven = given[left];
        given[left] = given[right];
        given[right] = leftGiven;
    }
    numbers[HIPS_AT] *= -1;
    for (const int turn : {PELVIS_TURN, CHEST_TURN, HEAD_TURN}) {
        numbers[turn] *= -1;
        numbers[turn + 2] *= -1;
    }
    for (const Side side : {LEFT, RIGHT}) {
        for (const int index : {On(side, FOOT), On(side, FOOT) + 3, On(side, HAND)}) numbers[index] *= -1;
    }
}

// Turns the points about a vertical axis through the pivot, then shifts them. Heights are put back
// afterwards, so the y of pivot and shift has no effect. With the pivot at the origin, a yaw of 90
// takes a point from z = 1 to x = 1.
void KeyPose::Move(float yaw, glm::vec3 pivot, glm::vec3 shift) {
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    for (const int point :
         {int(HIPS_AT), int(BAT_AT), On(LEFT, FOOT), On(RIGHT, FOOT), On(LEFT, HAND), On(RIGHT, HAND)}) {
        const float height = numbers[point + 1];
        SetVector(point, pivot + turn * (Vector(point) - pivot) + shift);
        numbers[point + 1] = height;
    }
    // Each heading gets the full yaw, because turning the points alone would leave the body facing
    // its old way.
    for (const int heading : {int(PELVIS_TURN), int(CHEST_TURN), int(HEAD_TURN), BLADE + 2,
                              On(LEFT, FOOT) + 3, On(RIGHT, FOOT) + 3}) {
        numbers[heading] += yaw;
    }
}

}  // namespace bake
