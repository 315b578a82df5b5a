// Keeps what one object of the ground did during a ball, and does it again for the replay: its pose, the
// parent that held it, and the clips its animator started. While it plays back, the object's own behaviour
// and its trigger volumes rest, so that nothing it does in the replay counts.
// The replay controller steps it, so that it keeps time even while its object is hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Batsman;

class ObjectRecorder final {
public:
    /// The animator, if any, plays the recorded object's body.
    explicit ObjectRecorder(Ref<Node> objToRecord, Ref<Animator> animator = {});

    Ref<Node> objToRecord;
    bool recordTransform = true;
    bool recordAnimation = true;
    /// Played when the replay is over; empty for the clip that was playing when it began.
    std::string afterReplayAnimationStr;
    /// A batsman's shot is replayed at the speed his last swing asked for.
    Ref<Batsman> myBatsman;
    /// Behaviours of the object that keep running during playback.
    std::vector<Ref<Component>> componentsToRetain;

    void Record();
    void Stop();
    void PlayBack();
    void StopPlayBack();

    bool IsPlaying() const { return play; }
    /// A physics step: keys while recording; the end of playback once its clip is done.
    void FixedStep(float seconds);
    /// A drawn frame of playback: the pose, parent and clips of this moment.
    void FrameStep(float seconds);

    /// Seconds since recording or playback began.
    float Time() const { return time; }

private:
    struct ClipKey {
        float time;
        std::string clip;
        float normalizedTime;
        float speed;
    };
    struct ParentKey {
        float time;
        Ref<Node> parent;
    };
    struct Paused {
        Ref<Component> component;
        bool enabled;
    };

    void KeyPose();
    void KeyParent();
    void KeyClip();
    void ShowPose();
    void ReplayClipsUpTo(float now);
    void PauseBehaviour();
    bool IsBehaviour(const Component& component) const;
    ClipKey ClipNow(float at) const;

    Ref<Animator> animator;
    bool record = false;
    bool play = false;
    float time = 0;
    float recordStopTime = 0;

    std::vector<Keyframe<Vec3>> positionKeys;
    std::vector<Keyframe<Quat>> rotationKeys;
    std::vector<Keyframe<Vec3>> scaleKeys;
    std::vector<ClipKey> clipKeys;
    std::vector<ParentKey> parentKeys;
    size_t clipPlayBackIndex = 0;
    size_t parentPlayBackIndex = 0;

    Vec3 recordTimePosition{0};
    Quat recordTimeRotation = NO_ROTATION;
    Vec3 lastPosition{0};
    Quat lastRotation = NO_ROTATION;
    Vec3 lastScale{1};
    bool lastActive = true;
    ClipKey clipBeforePlayBack{0, "", 0, 1};
    Ref<Node> objParent;
    std::vector<Paused> attachedComponents;
};

}  // namespace game
