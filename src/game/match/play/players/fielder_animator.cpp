#include "game/match/play/players/fielder_animator.h"
#include "game/match/play/core/shown_facts.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"

namespace game {
namespace {

/// The pick-ups whose frames the dive and run-pick stunts wait on.
constexpr std::array<std::string_view, 4> DIVE_CLIPS{"dive_throw_midfield", "long_run_pick_ball_throw",
                                                     "run_pick_throw_side", "stand_pick_throw_long"};

}  // namespace

FielderAnimator::Route FielderAnimator::RouteOf(std::string_view event, std::string_view clip) {
    if (event == "AnimationClipFrame") {
        return std::ranges::find(DIVE_CLIPS, clip) != DIVE_CLIPS.end() ? Route::Dive : Route::FrameReach;
    }
    if (event == "ThrowAnimationClipFrame") return Route::Throw;
    if (event == "MoveCharacterToTargetPoint") return Route::MoveToBowlPos;
    return Route::None;
}

void FielderAnimator::Attach(Animator& animator) {
    animator.onEvent.Add(this, [this, &animator](const AnimationEvent& event) {
        // A replayed catch or throw is only shown: it must not take a second wicket.
        if (ShownFacts::anyReplayPlaying) return;
        const std::string_view name = event.argument.empty() ? std::string_view(animator.CurrentClip())
                                                             : std::string_view(event.argument);
        switch (RouteOf(event.name, name)) {
            case Route::Dive:
            case Route::FrameReach: AnimationClipFrame(name); break;
            case Route::Throw: ThrowAnimationClipFrame(name); break;
            // The bowler's own character walks him back to his mark.
            case Route::MoveToBowlPos:
            case Route::None: break;
        }
    });
}

void FielderAnimator::AnimationClipFrame(std::string_view name) {
    if (RouteOf("AnimationClipFrame", name) == Route::Dive) {
        DiveAnimationClipFrame(name);
    } else {
        clipFrameReached(name);
    }
}

void FielderAnimator::DiveAnimationClipFrame(std::string_view name) {
    diveClipFrame(name);
}

void FielderAnimator::ThrowAnimationClipFrame(std::string_view name) {
    throwClipFrame(name);
}

}  // namespace game
