// Keyed motion for a branch of nodes, and the events along it.
#pragma once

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
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
