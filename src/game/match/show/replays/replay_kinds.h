// How long each kind of action replay runs and how its speed changes around the moment that matters: the
// delivery, the stumps breaking, the catch or the rope. Each schedules its steps from the moment the
// recordings begin to play, so a step at a mark falls on that event in the replay, and ends the replay
// itself.
#pragma once

#include "game/match/show/replays/replay_controller.h"

namespace game {

class ReplayKind : public Component, public ReplayController::IReplayer {
public:
    explicit ReplayKind(Ref<ReplayController> controller) : replayController(controller) {}

    void ReplayStarted(Curtain::EventType eventType) final;
    void FocusCamera() override {}
    void ReplayStopped() final;

protected:
    /// The steps after the curtain's opening.
    virtual void Schedule(Curtain::EventType eventType) = 0;
    /// Before the pending steps are dropped, and after.
    virtual void BeforeStop() {}
    virtual void AfterStop() {}
    /// Whether the curtain's opening also brings the normal slow motion.
    virtual bool SlowsAtOpening() const { return true; }

    /// A delay of nought or less runs on the next frame.
    void After(float delay, std::function<void()> step);
    void SlowTo(float delay, float timeScale);
    void EndAt(float delay);
    void ShowUmpires(bool show);

    const ReplayController& Marks() const { return *replayController; }

    Ref<ReplayController> replayController;
    const MatchShow& scene = CurrentShow();

private:
    std::vector<RoutineHandle> steps;
};

class BoundaryReplay final : public ReplayKind {
public:
    static constexpr float LEVEL1_MAX_DIST = 63.5f;
    static constexpr float LEVEL2_MAX_DIST = 68.5f;
    static constexpr float LEVEL3_MAX_DIST = 80.5f;
    static constexpr float LEVEL4_MAX_DIST = 95.5f;
    /// Into the replay, long after a quick six is over: only a ball that took its time to the rope gets it.
    static constexpr float SIX_PANEL_TIME = 9;

    BoundaryReplay(Ref<ReplayController> controller, Ref<Node> sixDistInfo);

    void ShowSixerInfoPanel(bool enable);
    float SixDistance() const { return sixDistance; }

private:
    void Schedule(Curtain::EventType eventType) override;
    void AfterStop() override { ShowSixerInfoPanel(false); }
    bool SlowsAtOpening() const override { return false; }

    Ref<Node> SixDistInfo;
    Ref<Text> txtDistance;
    /// Kept from one six to the next, for a result that names no kind of six.
    float sixDistance = 0;
    float lastBallStrikerConfidence = 100;
};

class BowledReplay final : public ReplayKind {
public:
    using ReplayKind::ReplayKind;
    static constexpr float STUMP_TIMESCALE = 0.35f;
    /// The last moment before the stumps go, in slower motion still.
    static constexpr float STUMP_FOCUS_LEAD = 0.75f;

    void FocusCamera() override;

private:
    void Schedule(Curtain::EventType eventType) override;
    float focusOnStumpTime = 0;
};

class CatchReplay final : public ReplayKind {
public:
    using ReplayKind::ReplayKind;

private:
    void Schedule(Curtain::EventType eventType) override;
    void AfterStop() override;
    bool SlowsAtOpening() const override { return false; }
};

/// The replays about the delivery: leg before, no-ball and edge.
class DeliveryReplay final : public ReplayKind {
public:
    DeliveryReplay(Ref<ReplayController> controller, float endAfterDelivery, bool hidesUmpires, bool logs);

private:
    void Schedule(Curtain::EventType eventType) override;
    void BeforeStop() override;
    void AfterStop() override;

    float endAfterDelivery;
    bool hidesUmpires;
    bool logs;
};

class StumpHitReplay final : public ReplayKind {
public:
    using ReplayKind::ReplayKind;
    static constexpr float STUMP_TIMESCALE = 0.25f;

private:
    void Schedule(Curtain::EventType eventType) override;
    void AfterStop() override;
    bool SlowsAtOpening() const override { return false; }
};

}  // namespace game
