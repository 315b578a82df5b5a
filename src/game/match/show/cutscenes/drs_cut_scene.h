// A review: both sides take their review places, the side that asks signals it in a close-up, and the
// caller goes on two seconds later. The review camera has a slow push-in of its own.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"

namespace game {

class DRSCutScene final : public Component {
public:
    using APPEAL_CALLBACK = std::function<void()>;
    static constexpr float APPEAL_CALLBACK_INVOKE_TIME = 2.0f;

    void StartScene();
    void BatsmenDRS();
    void FieldersDRS();
    void BatsmenDRSAppeal(APPEAL_CALLBACK callback);
    void FieldersDRSAppeal(APPEAL_CALLBACK callback);
    /// The players go back; the ball stays where the scene parked it.
    void StopScene();
    static Vec3 GroundLocation(Vec3 location) { return {location.x, -1, location.z}; }

private:
    void Appeal(APPEAL_CALLBACK callback);

    const MatchShow& scene = CurrentShow();
    RoutineHandle appealWait;
};

class DRSCamera final : public Component {
public:
    using FOCUS_CALLBACK = std::function<void()>;
    static constexpr float FOCUS_CALLBACK_INVOKE_TIME = 2.0f;

    /// Off, above the match's cameras, with its idle and focus clips.
    static Ref<DRSCamera> Create(Ref<Node> parent);
    DRSCamera(Ref<Camera> camera, Ref<Animator> animator) : camera(camera), animator(animator) {}

    void Enable(bool enable) { SetActive(enable); }
    Ref<Camera> GetCamera() const { return camera; }
    void Reset();
    void Focus(FOCUS_CALLBACK callback = {});

    std::string idleAnimationStr = "drs_idle";
    std::string focusAnimationStr = "drs_focus";

private:
    void FocusCallback();

    Ref<Camera> camera;
    Ref<Animator> animator;
    FOCUS_CALLBACK focusCallback;
};

}  // namespace game
