// A clip before it is baked: key poses on a time line, and the easing between them.
// Curves never overshoot their keys, so a foot that is keyed twice in one place does not stir in between.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "key_pose.h"

namespace bake {

/// What becomes of the ground that the hips cover.
enum class Travel {
    InPose,     ///< The bones go there and the figure's node stays.
    OnTheSpot,  ///< Dropped: game code moves the node.
    Moves,      ///< Root motion: the clip moves the node.
};

struct MotionEvent {
    float time;
    std::string name;
};

class Motion {
public:
    std::string name;
    std::string next;   ///< The clip that follows by itself, if any.
    std::string table;  ///< The timing table that lists this clip, if any.
    bool loops = false;
    Travel travel = Travel::InPose;
    std::vector<MotionEvent> events;

    /// Keys the numbers that the pose gives. Times must rise.
    void AddKey(float time, const KeyPose& pose);
    float Length() const { return length; }
    KeyPose Sample(float time) const;

private:
    struct Key {
        float time;
        float value;
    };
    using Curve = std::vector<Key>;

    float Slope(const Curve& curve, size_t key) const;
    float Evaluate(const Curve& curve, float time) const;
    float StepHeight(Side side, float time) const;

    std::array<Curve, POSE_NUMBERS> curves;
    float length = 0;
};

}  // namespace bake
