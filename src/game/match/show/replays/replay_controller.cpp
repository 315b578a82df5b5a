/*
 * Runs a replay from the request to the caller's callback. Record and Stop bracket a ball for all
 * the recorders, while the mark calls note clock times. StartPlayBack shuts the curtain, and
 * BeginPlaying then hides the in-play objects, starts the recorders, takes over the cameras and
 * hands the timing to the chosen kind. Physics steps feed the recorders and let them end, late
 * updates move the picture and the camera, and StopPlayBack undoes it all.
 */
#include "game/match/show/replays/replay_controller.h"

#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/stump.h"
#include "game/match/play/core/world.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/umpire.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cutscenes/dugout_manager.h"
#include "game/match/show/marks/ball_indicator.h"
#include "game/match/show/marks/six_distance_meter.h"
#include "game/match/show/replays/replay_camera.h"
#include "game/match/show/replays/replay_kinds.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// The curtain's time to shut, and the black bars' to follow the picture.
constexpr float CURTAIN_TIME = 1;
constexpr float CALLBACK_DELAY = 0.05f;
/// From the broadcast end every ball is far: at the follower's narrowest, 8, a six's replay ends on a few
/// faces in the crowd.
constexpr float MIN_FOV = 20;
constexpr float MAX_FOV = 40;

/// Once the ball is lost among the crowd, the striker holding his finish, from in front and off his off side.
constexpr Vec3 STRIKER_VIEW_OFFSET{-34, 16, -62};
constexpr float STRIKER_AIM_HEIGHT = 10;
constexpr float STRIKER_VIEW_FOV = 24;

// These three are seconds from the delivery mark to the end of the replay, for leg before, no-ball
// and edge.
constexpr float DELIVERY_END = 2;
constexpr float NO_BALL_END = 1;
constexpr float EDGE_END = 0.7f;

// A figure holds its animator in a field, so it is asked first. The result may be null, and the
// recorder then keys no further clips.
Ref<Animator> AnimatorOf(const Node& node) {
    if (const Ref<Figure> figure = node.Get<Figure>()) return figure->animator;
    return node.Get<Animator>();
}

}  // namespace

Ref<ReplayController> ReplayController::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("Replays");
    const Ref<ReplayController> controller = node->Add<ReplayController>();
    const MatchShow& scene = CurrentShow();

    const Ref<Node> overlay = LoadLayout("match/replay");
    controller->blackStrips = overlay->Find("blackStrips");
    controller->replayCamera = ReplayCamera::Create(node, MIN_FOV, MAX_FOV);

    using enum ReplayType;
    // One slot for each type, indexed by its value: UltraEdge is 6, so there are 7. It has to stay
    // the last enumerator, and a new type needs its own add below, since Kind dereferences the
    // slot.
    controller->kinds.resize(static_cast<size_t>(UltraEdge) + 1);
    const auto add = [&](ReplayType type, Ref<Component> kind) { controller->kinds[size_t(type)] = kind; };
    controller->boundaryReplay = node->Add<BoundaryReplay>(controller, overlay->Find("sixDistance"));
    add(Boundry, controller->boundaryReplay);
    add(LBW, node->Add<DeliveryReplay>(controller, DELIVERY_END, true, true));
    add(Caught, node->Add<CatchReplay>(controller));
    add(Bowled, node->Add<BowledReplay>(controller));
    add(NoBall, node->Add<DeliveryReplay>(controller, NO_BALL_END, true, false));
    add(StumpHit, node->Add<StumpHitReplay>(controller));
    add(UltraEdge, node->Add<DeliveryReplay>(controller, EDGE_END, false, false));

    // Missing objects are skipped. The lines that use back() afterwards rely on the object just
    // passed having been there, and so must follow its record call directly.
    const auto record = [&](const Ref<Node>& object) {
        if (object) controller->objectRecorders.emplace_back(object, AnimatorOf(*object));
    };
    record(scene.ball->node);
    // The ball keeps drawing itself at a size that its camera can see; it is stopped before playback, so
    // it no longer moves itself.
    controller->objectRecorders.back().componentsToRetain.push_back(scene.ball);
    for (int i : {1, 2}) {
        const Ref<Batsman> batsman = scene.battingController->GetBatsman(i);
        record(batsman->node);
        controller->objectRecorders.back().myBatsman = batsman;
    }
    for (const Ref<Fielder>& fielder : scene.fielderController->GetAllFielders()) record(fielder->node);
    for (const Ref<Umpire>& umpire : {scene.umpire, scene.legUmpire}) {
        if (umpire) record(umpire->node);
    }
    record(scene.stumpController->UpperStump().node);
    record(scene.stumpController->LowerStump().node);

    controller->disableObjects = {scene.ballIndicator->node, scene.sixDistanceMeter->node,
                                  scene.dugoutManager->node};
    return controller;
}

void ReplayController::OnDestroy() {
    // The flag is shared beyond this component and would stay raised if the controller went away
    // in mid-replay.
    if (isPlaying) ShownFacts::anyReplayPlaying = false;
}

void ReplayController::Record() {
    // The marks are stored as clock times and read relative to this one: with a recording begun at
    // 100, a delivery noted at 103.5 reads as 3.5. A mark therefore means something only if it was
    // noted since the latest Record.
    recordingTime = Time::Now();
    stopTime = 0;
    for (ObjectRecorder& recorder : objectRecorders) recorder.Record();
}

void ReplayController::Stop() {
    stopTime = Time::Now();
    for (ObjectRecorder& recorder : objectRecorders) recorder.Stop();
}

void ReplayController::StumpHit(Stump& stump) {
    stumpHitTime = Time::Now();
    hittedStump = &stump;
}

ReplayController::IReplayer& ReplayController::Kind(ReplayType type) const {
    // The slots hold components, and IReplayer is a separate base, hence the cast across. A type
    // out of range or a component that is no replayer throws.
    return dynamic_cast<IReplayer&>(*kinds.at(static_cast<size_t>(type)));
}

void ReplayController::StartPlayBack(ReplayType type, Curtain::EventType eventType,
                                     REPLAY_PLAY_BACK_COMPLETE callback) {
    scene.matchManager->EnableGameUI(false);
    // With no stored setting replays count as on. This way out comes before isBusy is raised and
    // before the curtain moves, so there is nothing to undo.
    if (Preferences::GetInt(GameData::PREFS_ACTION_REPLAY, 1) == 0 || scene.facts.IsMultiplayerMode()) {
        if (callback) callback();
        return;
    }
    isBusy = true;
    scene.fielderController->StopAllCouroutinesOfActiveFielders();
    Utility::InvokeLater(this, [this] { blackStrips->SetActive(isPlaying); }, CURTAIN_TIME);
    boundaryReplay->ShowSixerInfoPanel(false);

    Stop();
    replayPlayBackComplete = std::move(callback);
    scene.curtain->Close(eventType);
    replayer = &Kind(type);
    // Waits until the curtain has had its time to shut, so that the jump back to the start of the
    // ball is hidden. Until then isPlaying is false, and StopPlayBack does nothing.
    Utility::InvokeLater(this, [this, eventType, type] { BeginPlaying(eventType, type); }, CURTAIN_TIME);
}

void ReplayController::BeginPlaying(Curtain::EventType eventType, ReplayType type) {
    hiddenObjects.clear();
    for (const Ref<Node>& object : disableObjects) {
        if (!object || !object->IsActiveSelf()) continue;
        hiddenObjects.push_back(object);
        object->SetActive(false);
    }
    scene.ball->Stop();
    for (ObjectRecorder& recorder : objectRecorders) recorder.PlayBack();
    SwitchCameras(true);
    // Ours: a flight is followed from the broadcast end; whatever happens at the stumps is seen side on.
    using enum ReplayType;
    constexpr Vec3 BROADCAST{0, 106, -667};
    if (type == Boundry || type == Caught) {
        // The recorders have already put the ball back at its first key, so the view opens on
        // where the ball began. OnLateUpdate then sets the field of view by distance.
        replayCamera->FocusTarget(BROADCAST, scene.ball->Position(), MAX_FOV);
    } else if (type == NoBall) {
        replayCamera->FocusTarget({60, 10, -88}, {0, 2, -88}, 20);
    } else {
        replayCamera->FocusTarget({70, 12, 100}, {0, 5, 95}, 20);
    }
    // The other types keep the fixed view set above, as OnLateUpdate moves the camera only when
    // this is set.
    followsBall = type == Boundry || type == Caught;
    watchesStriker = false;

    // Comes straight after the recorders start, so that the kind's delays and the recorded marks
    // count from the same moment.
    replayer->ReplayStarted(eventType);
    isPlaying = ShownFacts::anyReplayPlaying = true;
    blackStrips->SetActive(true);
}

void ReplayController::SwitchCameras(bool toReplay) {
    toReplay ? matchCameras.Take() : matchCameras.Release();
    replayCamera->Enable(toReplay);
}

void ReplayController::OnFixedUpdate() {
    // Steps the recorders outside a replay too, since this is what makes them record; an idle one
    // returns by itself.
    for (ObjectRecorder& recorder : objectRecorders) recorder.FixedStep(Time::Delta());
}

void ReplayController::OnLateUpdate() {
    if (!isPlaying) return;
    matchCameras.Keep();
    // The recorders move first, so that the camera below aims at the ball's place in this frame
    // and not in the last.
    for (ObjectRecorder& recorder : objectRecorders) recorder.FrameStep(Time::Delta());
    // Past the rope the ball is lost among the crowd and the boards; the rest of the replay is the striker's.
    const Vec3 ball = scene.ball->Position();
    // Height is left out: a ball at x 30 and z 40 is 50 from the middle however high it flies.
    // Once watchesStriker is set, the camera does not go back to the ball, even if that returns
    // inside the rope.
    if (followsBall && !watchesStriker && glm::length(Vec2(ball.x, ball.z)) < world::ROPE_RADIUS) {
        replayCamera->FocusTarget(ball);
    } else if (followsBall && !watchesStriker) {
        watchesStriker = true;
        // The view is set once and then held. For a striker at the origin the camera stands at
        // (-34, 16, -62) and looks 10 units above his feet.
        const Vec3 striker = scene.battingController->GetStriker()->node->Position();
        replayCamera->FocusTarget(striker + STRIKER_VIEW_OFFSET, striker + AXIS_UP * STRIKER_AIM_HEIGHT,
                                  STRIKER_VIEW_FOV);
    }
    replayer->FocusCamera();
}

void ReplayController::StopPlayBack() {
    // The kind's timed end and a tap may both arrive; the second finds the replay over and does
    // not queue the callback again.
    if (!isPlaying) return;
    isPlaying = ShownFacts::anyReplayPlaying = false;
    // The kind cancels its pending steps before anything is put back, so that none of them changes
    // the speed afterwards.
    replayer->ReplayStopped();
    for (ObjectRecorder& recorder : objectRecorders) recorder.StopPlayBack();
    // Only what was showing comes back: the ball's marker, for one, is often off between balls.
    for (const Ref<Node>& object : hiddenObjects) {
        if (object) object->SetActive(true);
    }
    hiddenObjects.clear();
    SwitchCameras(false);
    // The follow camera, switched back on, would count a six's length again from nought for a ball long dead.
    scene.sixDistanceMeter->HideSixDistance();
    // Normal speed returns here whatever the kind last set, as not every kind resets it.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    blackStrips->SetActive(false);
    Utility::InvokeLater(
        this,
        [this] {
            isBusy = false;
            // The callback is moved out and isBusy lowered before the call, so a callback that
            // asks for another replay can store its own without its being wiped afterwards.
            if (auto callback = std::exchange(replayPlayBackComplete, {})) callback();
        },
        CALLBACK_DELAY);
}

StrikeResult ReplayController::GetLastBallResult() const {
    // Asked of the strike controller at the moment of the call, unlike the confidence, which is
    // the copy that BallPlayed took.
    return scene.strikeController->LastBallResult();
}

void ReplayController::BallPlayed() {
    ballPlayedTime = Time::Now();
    strikerConfidence = scene.battingController->GetCurBatsmanConfidence();
}

float ReplayController::GetLastBallStrikerConfidence() const {
    return strikerConfidence;
}

const std::string& ReplayController::GetLastPlayedShotAnim() const {
    return scene.strikeController->GetLastShotAnimName();
}

float ReplayController::GetLastPlayedShotTime() const {
    return scene.strikeController->GetLastShotAnimTime();
}

}  // namespace game
