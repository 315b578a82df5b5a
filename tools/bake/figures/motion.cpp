/*
 * Keeps every number of a pose as a separate curve over time and reads whole poses back. Adding a
 * pose appends keys to the curves of the numbers it gives; sampling eases each curve between the
 * keys around that time, then raises a foot in mid-step. Keys must come in order of time, since
 * they are found by binary search, and `loops` must be set before sampling, as it decides the
 * slopes at both ends.
 */
#include "motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// A foot that is keyed on the ground in two places is lifted in between, higher for a longer step.
constexpr float SHORTEST_STEP = 0.02f;
// A step of 2 units is lifted by 0.3 + 0.1 * 2 = 0.5; from 8 units on, the lift stays at 1.1.
constexpr float LEAST_LIFT = 0.3f;
constexpr float LIFT_PER_UNIT = 0.1f;
constexpr float MOST_LIFT = 1.1f;

/// The index of the key at or before that time, short of the last.
size_t SpanAt(const auto& curve, float time) {
    // The first and last keys are left out of the search, so the key after the result always
    // exists, even at the very end. The curve needs at least two keys.
    const auto after = std::upper_bound(curve.begin() + 1, curve.end() - 1, time,
                                        [](float t, const auto& key) { return t < key.time; });
    return after - curve.begin() - 1;
}

}  // namespace

void Motion::AddKey(float time, const KeyPose& pose) {
    for (int i = 0; i < POSE_NUMBERS; ++i) {
        if (!pose.given[i]) continue;
        float value = pose[i];
        // An arm may go right round; it takes the short way from its last key.
        if ((i == On(LEFT, ARM) || i == On(RIGHT, ARM)) && !curves[i].empty()) {
            // After a key at 350, a 10 is stored as 370: the arm goes on by 20 degrees rather than
            // back by 340.
            value = curves[i].back().value + std::remainder(value - curves[i].back().value, 360.0f);
        }
        curves[i].push_back({time, value});
    }
    length = time;
}

float Motion::Slope(const Curve& curve, size_t key) const {
    const size_t last = curve.size() - 1;
    if (!loops && (key == 0 || key == last)) return 0;
    const auto rise = [&](size_t from) {
        return (curve[from + 1].value - curve[from].value) / (curve[from + 1].time - curve[from].time);
    };
    // In a loop the first and last keys look across the seam for their missing neighbour, which
    // gives both the same slope.
    const float before = rise(key == 0 ? last - 1 : key - 1);
    const float after = rise(key == last ? 0 : key);
    // The harmonic mean leans to the gentler side: rises of 2 and 6 give 3. At a peak, a dip or a
    // level stretch the slope is 0, which prevents overshoot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Motion::Evaluate(const Curve& curve, float time) const {
    if (curve.empty()) return 0;
    if (time <= curve.front().time) return curve.front().value;
    if (time >= curve.back().time) return curve.back().value;

    const size_t key = SpanAt(curve, time);
    const Key &from = curve[key], &to = curve[key + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The second term vanishes at both keys, so the curve passes through them exactly.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * (Slope(curve, key) * (1 - t) - Slope(curve, key + 1) * t);
}

float Motion::StepHeight(Side side, float time) const {
    const int foot = On(side, FOOT);
    const Curve &x = curves[foot], &y = curves[foot + 1], &z = curves[foot + 2];
    if (x.size() < 2 || x.size() != z.size()) return 0;

    const size_t key = SpanAt(x, time);
    const float step = std::hypot(x[key + 1].value - x[key].value, z[key + 1].value - z[key].value);
    if (step < SHORTEST_STEP || y[key].value > 0 || y[key + 1].value > 0) return 0;
    const float t = std::clamp((time - x[key].time) / (x[key + 1].time - x[key].time), 0.0f, 1.0f);
    return std::min(MOST_LIFT, LEAST_LIFT + LIFT_PER_UNIT * step) * std::sin(std::numbers::pi_v<float> * t);
}

KeyPose Motion::Sample(float time) const {
    KeyPose pose;
    for (int i = 0; i < POSE_NUMBERS; ++i) pose[i] = Evaluate(curves[i], time);
    for (const Side side : {LEFT, RIGHT}) pose[On(side, FOOT) + 1] += StepHeight(side, time);
    return pose;
}

}  // namespace bake
