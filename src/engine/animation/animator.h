// Plays clips on the nodes below it: a skeleton, a camera or a prop.
// Time and events run every frame; poses are worked out only when something reads them (see PoseSource).
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Animator final : public Component {
public:
    /// Every clip of a baked set.
    void AddClips(std::string_view resourcePath);
    void AddClip(AnimationClipPtr clip);
    bool HasClip(std::string_view name) const;
    float ClipLength(std::string_view name) const;

    /// The clip that is already running goes on. An unknown name is a fault.
    void Play(std::string_view name);
    /// Starts afresh, that far (0..1) into the clip.
    void Play(std::string_view name, float normalizedTime);
    void CrossFade(std::string_view name, float seconds);

    /// A trigger or flag leads to the clip bound to it.
    void BindTrigger(std::string trigger, std::string clip);
    void BindFlag(std::string flag, std::string clipWhenSet, std::string clipWhenClear);
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);

    const std::string& CurrentClip() const;
    float NormalizedTime() const;

    /// -1..5
    float speed = 1;
    bool applyRootMotion = false;
    bool realTime = false;

    /// Fires exactly once for each event passed, however long the frame. Listeners see the pose of the
    /// event's time.
    Event<const AnimationEvent&> onEvent;

    /// The animation phase of a frame.
    static void UpdateAll();
};

}  // namespace engine
