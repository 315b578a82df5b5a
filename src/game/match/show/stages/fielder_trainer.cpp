/*
 * Plays the stunts one after another and measures each at its contact event. The run has no loop:
 * `PlayCurrent` starts a clip, the animator's event leads to `AnimationClipFrame`, and that keeps
 * the measurement and plays the next clip. The pointer, the start time and the `done` flag carry
 * the state between events. After the last stunt the table is saved, and contact events are
 * ignored until `StartPrediction` starts a new run.
 */
#include "game/match/show/stages/fielder_trainer.h"

#include "engine/animation/animator.h"
#include "game/match/play/fielding/fielder_stunt_animations_xml.h"
#include "game/match/play/figures/figure.h"
#include "game/match/show/stages/trainer_stage.h"

namespace game {
namespace {

using FielderStuntAnimationsXML::AnimationDetails;

constexpr Vec3 FIELDER_PLACE{0, 0, 0};

/// The stunts, in the order of the built-in table.
constexpr std::string_view STUNTS[] = {
    "pick_up",
    "pick_slip_sit",
    "stand_pick_throw_long",
    "long_run_pick_ball_throw",
    "run_pick_throw_side",
    "catch_body",
    "catch_face",
    "catch_overhead",
    "catch_jump",
    "dive_right",
    "dive_left",
    "dive_throw_midfield",
    "dive_forward",
};

}  // namespace

void BuildFielderTrainerScene() {
    const Ref<Figure> fielder = StandTrainee(Figure::Outfit::Fielder, FIELDER_PLACE);
    BuildTrainerStage("trainers/fielder", FIELDER_PLACE)->Add<FielderTrainer>(fielder);
}

FielderTrainer::FielderTrainer(Ref<Figure> fielder)
    : animator(fielder->animator), fielderAvatar(fielder->node), fielderHand(fielder->RightHand()) {
    // Copied into a public list, so the stunts to measure can be changed before a run is started.
    animationsList.assign(std::begin(STUNTS), std::end(STUNTS));
}

void FielderTrainer::OnBind() {
    OnClick("measure", &FielderTrainer::StartPrediction);
    animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        // An event may carry the name of its stunt; if it has none, the clip now playing gives the
        // name.
        const std::string_view name = event.argument.empty() ? std::string_view(animator->CurrentClip())
                                                             : std::string_view(event.argument);
        if (event.name == "AnimationClipFrame") AnimationClipFrame(name);
        if (event.name == "ThrowAnimationClipFrame") ThrowAnimationClipFrame(name);
    });
}

void FielderTrainer::OnStart() {
    StartPrediction();
}

// Also restarts a run that is under way: the measurements are dropped and the first stunt plays
// again.
void FielderTrainer::StartPrediction() {
    animationInfo.clear();
    done = false;
    animationsPointer = 0;
    animator->speed = 1;
    PlayCurrent();
}

// Reads its entry directly, so the list must not be empty and the pointer must be inside it.
void FielderTrainer::PlayCurrent() {
    const std::string& stunt = animationsList[animationsPointer];
    status->SetLiteral(
        fmt::format("Measuring {} of {}: {}", animationsPointer + 1, animationsList.size(), stunt));
    animator->Stop();
    animator->Play(stunt, 0);
    animationStartTime = Time::Now();
}

void FielderTrainer::AnimationClipFrame(std::string_view animationName) {
    // The last clip can play on after the table is saved, and its events must not add to it.
    if (done) return;
    // The name is copied here, before `PlayCurrent` changes the clip, because it may be a view of
    // the animator's current clip name. The hand is stored relative to the fielder: with him
    // unturned at (2, 0, 0) and the hand at (2.5, 1, 0), the catch point is (0.5, 1, 0).
    AnimationInfo measured{std::string(animationName), Time::Now() - animationStartTime,
                           fielderAvatar->InverseTransformPoint(fielderHand->Position())};
    KeepMeasurement(animationInfo, std::move(measured));
    // Raised before the test, so with 13 stunts the contact of the 13th makes it 13 and ends the
    // run.
    if (++animationsPointer >= std::ssize(animationsList)) {
        done = true;
        return SaveShotPredictions();
    }
    PlayCurrent();
}

void FielderTrainer::SaveShotPredictions() {
    AnimationDetails table;
    for (const AnimationInfo& stunt : animationInfo) {
        const Vec3 at = stunt.catchPoint;
        table.animations.push_back({stunt.animation, stunt.animationTime, {at.x, at.y, at.z}});
    }
    // Success and failure both end up in the status text, beside the number of stunts measured.
    const bool saved = FielderStuntAnimationsXML::SaveAnimationDetails(table);
    status->SetLiteral(fmt::format("{} stunts measured. {}", animationInfo.size(),
                                   SaveReport(saved, FielderStuntAnimationsXML::GetFilePath())));
}

}  // namespace game
