/*
 * Measures how long each shot clip takes to reach its strike event and saves the table, or plays
 * the shots of the stored table at balls from a shooter. A button calls `Begin`, which stops
 * whatever is running and starts one coroutine; the coroutines share the list of timings and the
 * pointer into it, and finish by writing to the status text. Strike events raise a counter, and
 * `StrikeFrame` waits for it to change. In a trial the swing is delayed or sped up so that its
 * strike meets the ball's arrival.
 */
#include "game/match/show/stages/batsman_trainer.h"

#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/renderers.h"
#include "game/match/play/batting/batting_types.h"
#include "game/match/play/batting/shot_timing.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/show/stages/trainer_stage.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

using BatsmanShotAnimationsXML::ShotDetails;

/// The moment of contact is held in slow motion, for so many game seconds.
constexpr float SLOW_MOTION = 0.01f;
// With time slowed to 0.01, 0.02 game seconds last 2 real seconds and 0.1 last 10, unless Space
// cuts them short.
constexpr float AUTO_FREEZE_TIME = 0.02f;
constexpr float MANUAL_FREEZE_TIME = 0.1f;

constexpr float PREDICTION_SQR_RANGE = 1000;

constexpr float FLIGHT_WIDTH = 0.25f;
constexpr Color FLIGHT_COLOR{1, 0.85f, 0.2f, 0.8f};

// The strike point belongs to the clip and is relative to the batsman; the transform turns it into
// a place in the world for where he stands and faces.
Vec3 GrabPointOf(const Figure& batsman, std::string_view clip) {
    return batsman.node->TransformPoint(Figure::StrikeOf(clip).point);
}

}  // namespace

void BuildBattingTrainerScene() {
    const Ref<Figure> batsman = StandTrainee(Figure::Outfit::Batsman, world::STRIKER);
    BuildTrainerStage("trainers/batting", world::STRIKER)
        ->Add<BatsmanTrainer>(batsman, Node::Create("BallShooter")->Add<BallShooter>());
}

void BatsmanTrainer::OnBind() {
    lineRenderer = Node::Create("Flight")->Add<LineRenderer>();
    lineRenderer->startWidth = lineRenderer->endWidth = FLIGHT_WIDTH;
    lineRenderer->startColor = lineRenderer->endColor = FLIGHT_COLOR;
    OnClick("measure", [this] { Begin(Action::Predict); });
    OnClick("autoTrial", [this] { Begin(Action::AutoTrial); });
    OnClick("manualTrial", [this] { Begin(Action::ManualTrial); });
    // Adding the comparison counts 1 for a strike event and 0 for other events.
    batsman->animator->onEvent.Add(
        this, [this](const AnimationEvent& event) { strikeFrames += event.name == "AnimationClipFrame"; });
}

// Can be called in any state. A stopped coroutine does not reach its own resets, so a trial cut
// off in slow motion or in a fitted swing would leave its speeds behind; both are put back here.
// `Action::None` just stops.
void BatsmanTrainer::Begin(Action newAction) {
    StopAllRoutines();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    batsman->animator->speed = 1;
    action = newAction;
    // Cleared after the coroutines are stopped, because the trials hold references into this list
    // across their waits.
    shotTimings.clear();
    if (action == Action::Predict) {
        StartRoutine(StartPrediction());
    } else if (action != Action::None) {
        StartTrial();
    }
}

void BatsmanTrainer::StartTrial() {
    // A table that cannot be loaded counts as an empty one: the trial loop then has nothing to
    // play and goes straight to `Finish`.
    shotTimings = ShotDetails::Load().value_or(ShotDetails{}).shots;
    animationsPointer = 0;
    StartRoutine(action == Action::AutoTrial ? AutoTrial() : ManualTrial());
}

void BatsmanTrainer::Finish(std::string message) {
    action = Action::None;
    status->SetLiteral(std::move(message));
}

// The count is captured when the wait is made, so strikes before that do not end it: made at 4, it
// ends at 5. Each clip waited on needs a strike event, or the wait lasts until `Begin` stops it.
Wait BatsmanTrainer::StrikeFrame() {
    return Until([this, before = strikeFrames] { return strikeFrames > before; });
}

/// Every shot clip in turn, timed from its start to its strike frame.
Routine BatsmanTrainer::StartPrediction() {
    // The first play type is left out, so index 0 here is the second name of the full list.
    const std::span<const std::string_view> clips = PlayTypeNames().subspan(1);
    for (animationsPointer = 0; animationsPointer < std::ssize(clips); ++animationsPointer) {
        const std::string clip(clips[animationsPointer]);
        status->Set(clip);
        // `Begin` has set the animator to speed 1, so the difference is the clip's own time:
        // started at 12.0 and striking at 12.4, it is saved as 0.4.
        animationStartTime = Time::Now();
        batsman->animator->Play(clip, 0);
        co_await StrikeFrame();
        shotTimings.push_back({clip, Time::Now() - animationStartTime});
    }
    SaveShotPredictions();
}

void BatsmanTrainer::SaveShotPredictions() {
    const bool isSaved = BatsmanShotAnimationsXML::SaveShotDetails({shotTimings});
    Finish(SaveReport(isSaved, BatsmanShotAnimationsXML::GetFilePath()));
}

void BatsmanTrainer::Shoot(const Shot& shot) {
    status->Set(shot.animation_name);
    // Aimed before firing, at the point where this clip's bat should meet the ball.
    ballShooter->SetTarget(GrabPointOf(*batsman, shot.animation_name));
    ballShooter->FakeShoot();
}

// The shot is taken by value so that the coroutine owns it across its waits.
Routine BatsmanTrainer::PlayAtBall(Shot shot, float freezeTime) {
    const Ball& ball = ballShooter->GetBall();
    const FlightPrediction arrival =
        ball.GetBallTargetPosition(GrabPointOf(*batsman, shot.animation_name), PREDICTION_SQR_RANGE);
    const auto [release, bounce, target] = ballShooter->Legs();
    lineRenderer->points = {release, bounce, arrival.position};
    // The time since the throw is taken off the flight time: arrival at 1.2 with 0.3 gone leaves
    // 0.9 seconds, into which a clip that strikes after, say, 0.5 has to be fitted.
    const SwingStart start = FitSwing(arrival.time - (Time::Now() - ball.ThrowTime()), shot.shot_frame_time);
    if (start.delay > 0) co_await Seconds(start.delay);
    batsman->animator->speed = start.speed;
    batsman->animator->Play(shot.animation_name, 0);
    co_await StrikeFrame();

    // The speed fitted to this ball ends at contact, so that it does not carry over into the rest
    // of the clip or the next shot.
    batsman->animator->speed = 1;
    Time::SetScale(SLOW_MOTION);
    const float end = Time::Now() + freezeTime;
    co_await Until([end] { return Time::Now() >= end || Input::WasKeyPressed(Key::Space); });
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

Routine BatsmanTrainer::AutoTrial() {
    for (; animationsPointer < std::ssize(shotTimings); ++animationsPointer) {
        const Shot& shot = shotTimings[animationsPointer];
        Shoot(shot);
        co_await PlayAtBall(shot, AUTO_FREEZE_TIME);
    }
    Finish("Every shot has been played.");
}

Routine BatsmanTrainer::ManualTrial() {
    status->Set("Space fires a ball, and a click plays the next shot.");
    for (; animationsPointer < std::ssize(shotTimings); ++animationsPointer) {
        const Shot& shot = shotTimings[animationsPointer];
        co_await Until([] { return Input::WasKeyPressed(Key::Space); });
        Shoot(shot);
        // The flight is predicted after this click, so a later click leaves less time for the
        // swing.
        co_await Until([] { return Input::WasPointerPressed(); });
        co_await PlayAtBall(shot, MANUAL_FREEZE_TIME);
    }
    Finish("Every shot has been played.");
}

}  // namespace game
