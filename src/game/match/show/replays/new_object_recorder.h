// A lighter recorder for a single object: it keys where its own object stands and how it is turned, once a
// drawn frame, and plays that back as a clip on the object's clip player. It keeps no scale, no clips of its
// own animator and no parent.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class NewObjectRecorder final : public Component {
public:
    /// The clip player it plays on: the object's own, or one of its own when the object has none.
    Ref<Animator> animation;
    std::shared_ptr<AnimationClip> clip;
    bool record = false;
    float time = 0;

    // Local position and local Euler angles, in degrees.
    std::vector<Keyframe<float>> xPosKeys, yPosKeys, zPosKeys;
    std::vector<Keyframe<float>> xRotKeys, yRotKeys, zRotKeys;

    /// Keys follow on from any that were kept: only Stop forgets them.
    void Record();
    /// Stops recording and plays what was kept, from its start.
    void Play();
    void Stop();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};

}  // namespace game
