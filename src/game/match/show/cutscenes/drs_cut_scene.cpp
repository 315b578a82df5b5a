/*
 * Runs the review scene and its push-in camera. `StartScene` puts both sides in their review
 * places and lays the ball down; the focus and appeal methods then choose shots, and `StopScene`
 * releases the players. The appeal methods do not enable the cut-scene camera themselves, as the
 * two focus methods do.
 */
#include "game/match/show/cutscenes/drs_cut_scene.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/cameras/camera_manager.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cameras/match_camera.h"

namespace game {
namespace {

constexpr float FOCUS_TIME = 2;
constexpr float WIDE_FOV = 30;
constexpr float CLOSE_FOV = 18;

// Two keys, at 0 and at `seconds`, carry the field of view from one value to the other. Equal
// values give a clip that holds still, which is how the idle clip is made.
AnimationClipPtr FieldOfViewClip(std::string name, float from, float to, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = seconds;
    clip->tracks.push_back({.node = "", .fieldsOfView = {{0, from}, {seconds, to}}});
    return clip;
}

}  // namespace

void DRSCutScene::StartScene() {
    scene.battingController->StartDRS();
    scene.fielderController->StartDRS();
    // Last, as a player who takes his review place may still have the ball in hand.
    Ball& ball = *scene.ball;
    // Taken off its parent first, so that a moving hand no longer carries it. Only the height then
    // changes: a ball at (12, 40, -30) goes to (12, -1, -30).
    ball.node->SetParent({});
    ball.SetPosition(GroundLocation(ball.Position()));
}

void DRSCutScene::BatsmenDRS() {
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::DRSBatsmenFocus);
}

void DRSCutScene::FieldersDRS() {
    scene.cameraManager->EnableCutSceneCamera();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::DRSFieldersFocus);
}

void DRSCutScene::BatsmenDRSAppeal(APPEAL_CALLBACK callback) {
    scene.battingController->AppealDRS();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::DRSBatsmenCloseUp);
    Appeal(std::move(callback));
}

void DRSCutScene::FieldersDRSAppeal(APPEAL_CALLBACK callback) {
    scene.fielderController->AppealDRS();
    scene.cameraManager->GetCutSceneCamera().Play(CutSceneCamera::Shot::DRSFieldersCloseUp);
    Appeal(std::move(callback));
}

// One wait serves both sides, so a new appeal drops the callback of one still waiting.
void DRSCutScene::Appeal(APPEAL_CALLBACK callback) {
    appealWait.Stop();
    // The callback is passed as a parameter and not captured: the lambda itself is gone once this
    // statement ends, while the routine's frame keeps its parameters through the wait.
    appealWait = StartRoutine([](APPEAL_CALLBACK then) -> Routine {
        co_await Seconds(APPEAL_CALLBACK_INVOKE_TIME);
        if (then) then();
    }(std::move(callback)));
}

void DRSCutScene::StopScene() {
    scene.battingController->StopDRS();
    scene.fielderController->StopDRS();
}

Ref<DRSCamera> DRSCamera::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("DRSCamera");
    const Ref<Animator> animator = node->Add<Animator>();
    const Ref<DRSCamera> camera =
        node->Add<DRSCamera>(AddGroundCamera(*node, MATCH_CAMERA_DEPTH + 1), animator);
    animator->AddClip(FieldOfViewClip(camera->idleAnimationStr, WIDE_FOV, WIDE_FOV, FOCUS_TIME));
    animator->AddClip(FieldOfViewClip(camera->focusAnimationStr, WIDE_FOV, CLOSE_FOV, FOCUS_TIME));
    node->SetActive(false);
    return camera;
}

void DRSCamera::Reset() {
    animator->Play(idleAnimationStr, 0);
}

void DRSCamera::Focus(FOCUS_CALLBACK callback) {
    animator->Play(focusAnimationStr, 0);
    if (!callback) return;
    focusCallback = std::move(callback);
    Invoke(&DRSCamera::FocusCallback, FOCUS_CALLBACK_INVOKE_TIME);
}

void DRSCamera::FocusCallback() {
    // Emptied before the call, so the callback may itself ask for another `Focus` without its new
    // callback being wiped, and a further firing finds nothing to call.
    if (const FOCUS_CALLBACK callback = std::exchange(focusCallback, {})) callback();
}

}  // namespace game
