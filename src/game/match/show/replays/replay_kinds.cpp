/*
 * Turns the marks of a recorded ball into timed steps that change the speed, hide the umpires,
 * show the six's panel and end the replay. ReplayStarted clears old steps, queues the opening of
 * the curtain and calls the kind's Schedule, which works through After, SlowTo and EndAt. The end
 * goes through the controller's StopPlayBack, which comes back to ReplayStopped to cancel what is
 * pending and let the kind tidy up.
 */
#include "game/match/show/replays/replay_kinds.h"

#include <algorithm>

#include "base/log.h"
#include "engine/ui/graphics.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/show/replays/replay_rules.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float CURTAIN_OPEN_TIME = 1;
constexpr float SIX_SPREAD_MIN = -3.3f;
constexpr float SIX_SPREAD_MAX = 3.7f;

// From the mark that matters to the replay's end.
constexpr float BOUNDARY_END = 2;
constexpr float BOWLED_END = 2;
constexpr float CATCH_END = 1;
constexpr float STUMP_HIT_END = 0.75f;

constexpr float CATCH_RUN_UP = 4.75f;
constexpr float CATCH_SLOWEST = 1.75f;
constexpr float CATCH_AFTER = 0.75f;
constexpr float CATCH_TIMESCALE = 0.5f;
constexpr float DELIVERY_LEAD = 1;
constexpr float DELIVERY_TIMESCALE = 0.5f;
constexpr float STUMP_HIT_LEAD = 1;

}  // namespace

void ReplayKind::ReplayStarted(Curtain::EventType eventType) {
    // The kinds are created once and used for many replays, so steps left from an earlier one must
    // not run in this one.
    for (RoutineHandle& step : steps) step.Stop();
    steps.clear();
    After(CURTAIN_OPEN_TIME, [this, eventType] {
        scene.curtain->Open(eventType);
        if (SlowsAtOpening()) Time::SetScale(ReplayController::REPLAY_DEF_TIMESCALE);
    });
    // Runs now, not when the curtain opens: the delays count from the start of playback, and the
    // first second plays behind the curtain.
    Schedule(eventType);
}

void ReplayKind::ReplayStopped() {
    BeforeStop();
    for (RoutineHandle& step : steps) step.Stop();
    steps.clear();
    // A replay stopped before its opening step has just had that step cancelled, and the curtain
    // would otherwise stay shut.
    if (scene.curtain->IsClosed()) scene.curtain->Open(Curtain::EventType::None);
    AfterStop();
}

void ReplayKind::After(float delay, std::function<void()> step) {
    // A lead longer than the time before the mark gives a negative delay, which becomes 0: a catch
    // at 3 less 4.75 runs at once.
    steps.push_back(Utility::InvokeLater(this, std::move(step), std::max(delay, 0.f)));
}

void ReplayKind::SlowTo(float delay, float timeScale) {
    After(delay, [timeScale] { Time::SetScale(timeScale); });
}

void ReplayKind::EndAt(float delay) {
    // A mark noted after the recording stopped lies beyond anything there is to see.
    const float bound = Marks().StopTime() + ReplayController::REPLAY_OVERRUN;
    // With a stop time of 8 the bound is 10, so an end asked for at 13 comes at 10.
    After(std::min(delay, bound), [this] { replayController->StopPlayBack(); });
}

void ReplayKind::ShowUmpires(bool show) {
    if (scene.umpire) scene.umpire->Enable(show);
    if (scene.legUmpire) scene.legUmpire->Enable(show);
}

BoundaryReplay::BoundaryReplay(Ref<ReplayController> controller, Ref<Node> sixDistInfo)
    : ReplayKind(controller), SixDistInfo(sixDistInfo), txtDistance(sixDistInfo->Find<Text>("distance")) {}

void BoundaryReplay::ShowSixerInfoPanel(bool enable) {
    SixDistInfo->SetActive(enable);
}

void BoundaryReplay::Schedule(Curtain::EventType eventType) {
    const float boundary = Marks().BallReachedBoundaryTime();
    // Slows halfway to the rope: with the boundary at 4 the speed drops at 2 and the replay ends
    // at 6.
    SlowTo(boundary * 0.5f, ReplayController::REPLAY_DEF_TIMESCALE);
    if (eventType == Curtain::EventType::Sixer) {
        const float confidence = Marks().GetLastBallStrikerConfidence();
        lastBallStrikerConfidence = confidence == 0 ? 100 : confidence;
        const float spread = Utility::Random(SIX_SPREAD_MIN, SIX_SPREAD_MAX);
        if (const auto metres = replay::SixDistance(Marks().GetLastBallResult(), confidence, spread))
            sixDistance = *metres;
        // The distance is settled now but the panel waits; StartPlayBack has hidden it, so an
        // earlier six's figure does not show meanwhile.
        After(SIX_PANEL_TIME, [this] {
            txtDistance->Set(replay::SixDistanceText(sixDistance));
            ShowSixerInfoPanel(true);
        });
    } else {
        ShowSixerInfoPanel(false);
    }
    EndAt(boundary + BOUNDARY_END);
}

void BowledReplay::Schedule(Curtain::EventType /*eventType*/) {
    // Turns the mark into a clock time that FocusCamera can compare: started at 50 with the stumps
    // hit at 4, it is 54.
    focusOnStumpTime = Time::Now() + Marks().StumpHitTime();
    EndAt(Marks().StumpHitTime() + BOWLED_END);
}

void BowledReplay::FocusCamera() {
    // Sets the speed again on every frame from this point on, so a speed set elsewhere lasts no
    // longer than until the next call.
    if (Time::Now() > focusOnStumpTime - STUMP_FOCUS_LEAD) Time::SetScale(STUMP_TIMESCALE);
}

void CatchReplay::Schedule(Curtain::EventType /*eventType*/) {
    const float caught = Marks().BallCaughtTime();
    // With the catch at 6, the first slowing comes at 1.25, the slowest stretch runs from 4.25 to
    // 6.75, and the replay ends at 7.
    SlowTo(caught - CATCH_RUN_UP, ReplayController::REPLAY_DEF_TIMESCALE);
    SlowTo(caught - CATCH_SLOWEST, CATCH_TIMESCALE);
    SlowTo(caught + CATCH_AFTER, ReplayController::REPLAY_DEF_TIMESCALE);
    EndAt(caught + CATCH_END);
}

void CatchReplay::AfterStop() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

DeliveryReplay::DeliveryReplay(Ref<ReplayController> controller, float endAfterDelivery, bool hidesUmpires,
                               bool logs)
    : ReplayKind(controller), endAfterDelivery(endAfterDelivery), hidesUmpires(hidesUmpires), logs(logs) {}

void DeliveryReplay::Schedule(Curtain::EventType /*eventType*/) {
    if (logs) LogError("LBWReplay");
    const float delivered = Marks().BallDeliveredTime();
    // With the delivery at 3, the slowing and the hiding come at 2; the end is at 5 for leg
    // before, 4 for a no-ball and 3.7 for an edge.
    After(delivered - DELIVERY_LEAD, [this] {
        Time::SetScale(DELIVERY_TIMESCALE);
        if (hidesUmpires) ShowUmpires(false);
    });
    EndAt(delivered + endAfterDelivery);
}

void DeliveryReplay::BeforeStop() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void DeliveryReplay::AfterStop() {
    // Runs even if the replay was stopped before the hiding step came. A kind that does not hide
    // the umpires leaves them alone.
    if (hidesUmpires) ShowUmpires(true);
}

void StumpHitReplay::Schedule(Curtain::EventType /*eventType*/) {
    const float stumpHit = Marks().StumpHitTime();
    // With the hit at 5, the slowing starts at 4 and the replay ends at 5.75.
    After(stumpHit - STUMP_HIT_LEAD, [this] {
        Time::SetScale(STUMP_TIMESCALE);
        ShowUmpires(false);
    });
    EndAt(stumpHit + STUMP_HIT_END);
}

void StumpHitReplay::AfterStop() {
    // The pending steps are already cancelled here, so the slowing step cannot run after this and
    // undo it.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    ShowUmpires(true);
}

}  // namespace game
