/*
 * Samples the node's local position and Euler angles into six float curves on late updates while
 * the record flag is up, then merges them into one track and plays it as a clip. Play rebuilds the
 * whole track from the curves, so it can be called again without recording anew. Stop empties the
 * curves and must come between two unrelated takes.
 */
#include "game/match/show/replays/new_object_recorder.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/time.h"

namespace game {
namespace {

/// A curve holds its keys in order of time, whatever order they were added in.
std::vector<Keyframe<float>> Curve(std::vector<Keyframe<float>> keys) {
    // A second Record without Stop starts again at time 0, so times may run 0.02, 0.04, 0.02. The
    // stable sort orders equal times alike in all six curves, so they keep the same sequence of
    // times.
    std::ranges::stable_sort(keys, {}, &Keyframe<float>::time);
    return keys;
}

}  // namespace

void NewObjectRecorder::OnCreate() {
    animation = node->Get<Animator>();
    if (!animation) animation = node->Add<Animator>();
    clip = std::make_shared<AnimationClip>();
    clip->name = "recorded_" + node->name;
}

void NewObjectRecorder::Record() {
    record = true;
    time = 0;
}

void NewObjectRecorder::OnLateUpdate() {
    if (!record) return;
    // The clock moves before the keys are made, so a take's first key lies one frame in and not at
    // 0.
    time += Time::Delta();
    const Vec3 position = node->LocalPosition();
    const Vec3 angles = ToEuler(node->LocalRotation());
    xPosKeys.push_back({time, position.x});
    yPosKeys.push_back({time, position.y});
    zPosKeys.push_back({time, position.z});
    xRotKeys.push_back({time, angles.x});
    yRotKeys.push_back({time, angles.y});
    zRotKeys.push_back({time, angles.z});
}

void NewObjectRecorder::Play() {
    record = false;
    const auto curves = std::array{Curve(xPosKeys), Curve(yPosKeys), Curve(zPosKeys),
                                   Curve(xRotKeys), Curve(yRotKeys), Curve(zRotKeys)};
    AnimationTrack track;
    for (size_t k = 0; k < curves[0].size(); ++k) {
        const float at = curves[0][k].time;
        const auto value = [&](size_t curve) { return Sample(curves[curve], at); };
        track.positions.push_back({at, {value(0), value(1), value(2)}});
        Quat rotation = Euler(value(3), value(4), value(5));
        // 359 and 1 degree are neighbours: the same turn must not be keyed from the other side of the sphere.
        if (!track.rotations.empty() && glm::dot(track.rotations.back().value, rotation) < 0)
            rotation = -rotation;
        track.rotations.push_back({at, rotation});
    }
    // The curves are sorted, so the last key holds the greatest time.
    clip->length = track.positions.empty() ? 0 : track.positions.back().time;
    clip->tracks = {std::move(track)};
    animation->AddClip(clip);
    if (clip->tracks.front().positions.empty()) return;
    animation->Play(clip->name, 0);
}

void NewObjectRecorder::Stop() {
    record = false;
    for (auto* keys : {&xPosKeys, &yPosKeys, &zPosKeys, &xRotKeys, &yRotKeys, &zRotKeys}) keys->clear();
}

}  // namespace game
