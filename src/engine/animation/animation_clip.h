// Keyed motion for a branch of nodes, and the events along it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

template <class T>
struct Keyframe {
    float time;
    T value;
};

/// The local pose of one node, found by name below the animator; the empty name is the animator's own node.
/// A channel with no keys is left alone.
struct AnimationTrack {
    std::string node;
    std::vector<Keyframe<Vec3>> positions;
    std::vector<Keyframe<Quat>> rotations;
    std::vector<Keyframe<Vec3>> scales;
    /// For a node with a camera.
    std::vector<Keyframe<float>> fieldsOfView;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string argument;
    /// Where it happens, in the axes that the animator's node had when the clip began.
    Vec3 point{0};
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loops = false;
    /// What follows when it ends. With none, its last pose holds.
    std::string next;
    std::vector<AnimationTrack> tracks;
    /// How far the animator's node has travelled, in its own axes.
    std::vector<Keyframe<Vec3>> rootMotion;
    /// In order of time.
    std::vector<AnimationEvent> events;

    /// The first of that name, or null.
    const AnimationEvent* FindEvent(std::string_view eventName) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Clips that are baked and loaded together. One clip may go by several names.
struct ClipSet {
    std::map<std::string, AnimationClipPtr, std::less<>> clips;

    AnimationClipPtr Find(std::string_view name) const;

    /// The content of a ".clips" file.
    std::string Serialize() const;
    /// Shared by path. Missing is a fault, and gives an empty set.
    static const ClipSet& Load(std::string_view path);
};

inline Quat Between(Quat from, Quat to, float t) {
    return Slerp(from, to, t);
}
template <class T>
T Between(const T& from, const T& to, float t) {
    return Lerp(from, to, t);
}

/// The value at that time; before the first key and after the last, theirs. There must be a key.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (after == keys.begin()) return after->value;
    const auto before = after - 1;
    if (after == keys.end()) return before->value;
    return Between(before->value, after->value, InverseLerp(before->time, after->time, time));
}

}  // namespace engine
