// Plays clips on the nodes below it: a skeleton, a camera or a prop.
// Time and events run every frame; poses are worked out only when something reads them (see PoseSource).
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Animator final : public Component, private PoseSource {
public:
    ~Animator() override;

    /// Every clip of a baked set.
    void AddClips(std::string_view resourcePath);
    void AddClip(AnimationClipPtr clip);
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    float ClipLength(std::string_view name) const;
    /// Null when it has no clip of that name.
    const AnimationClip* GetClip(std::string_view name) const { return FindClip(name).get(); }

    /// The clip that is already running goes on. An unknown name is a fault.
    void Play(std::string_view name) { CrossFade(name, blendTime); }
    /// Starts afresh, that far (0..1) into the clip, without blending.
    void Play(std::string_view name, float normalizedTime);
    void CrossFade(std::string_view name, float seconds);
    /// Time stands still and the pose of this moment holds, with no clip and no events, until the next clip
    /// starts afresh; a cross-fade then leaves this pose.
    void Stop();
    /// False before the first clip and after a stop.
    bool IsPlaying() const { return clip != nullptr; }

    /// A trigger is a clip's name; a flag leads to the clip bound to it.
    void BindFlag(std::string flag, std::string clipWhenSet, std::string clipWhenClear);
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);

    /// The name that it was asked for by; empty before the first.
    const std::string& CurrentClip() const { return clipName; }
    /// Null before the first.
    const AnimationClip* Clip() const { return clip.get(); }
    float ClipTime() const { return time; }
    float NormalizedTime() const;

    /// -1..5
    float speed = 1;
    bool applyRootMotion = false;
    bool realTime = false;
    /// How long Play, a trigger or a following clip takes to leave the old pose.
    float blendTime = 0;
    /// How far (0..1) into a loop Play starts, so that a crowd does not move as one.
    float loopPhase = 0;

    /// Fires exactly once for each event passed, however long the frame. Listeners see the pose of the
    /// event's time.
    Event<const AnimationEvent&> onEvent;
    Event<> onClipStarted;
    /// Called whenever the clip's pose has been laid on the nodes, to bend it further.
    std::function<void()> adjustPose;

    /// The animation phase of a frame.
    static void UpdateAll();

private:
    /// A track's node, and the pose that it is fading from.
    struct Binding {
        const AnimationTrack* track;
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Flag {
        std::string whenSet;
        std::string whenClear;
    };

    void OnEnable() override;
    void OnDisable() override;
    void SettlePose() override;

    AnimationClipPtr FindClip(std::string_view name) const;
    AnimationClipPtr RequireClip(std::string_view name) const;
    void Start(std::string name, float normalizedTime, float fadeSeconds);
    void Bind();
    void Unbind();
    void Advance(float seconds);
    float NextStop() const;
    void MoveTo(float clipTime);
    bool FireEvents();
    bool IsAtEnd() const;
    bool GoOnFromEnd();

    std::vector<const ClipSet*> bakedSets;
    ClipSet ownClips;
    std::map<std::string, Flag, std::less<>> flags;

    AnimationClipPtr clip;
    std::string clipName;
    std::vector<Binding> bindings;
    float time = 0;
    float fadeTime = 0;
    float faded = 0;
    /// Tells a listener's new start from the run that called it.
    int starts = 0;
    bool eventsOwed = false;
    bool poseOwed = false;
    /// Stopped: the nodes hold a pose for the next clip to fade from.
    bool isHolding = false;
};

}  // namespace engine
