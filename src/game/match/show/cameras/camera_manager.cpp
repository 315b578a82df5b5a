/*
 * Builds the match's cameras under one node and decides which of them shows. Views without the
 * ball's marker go through CutTo, while the bowler and fielder switches call TurnOffAllBut
 * themselves because they treat the marker differently. The methods that only pass a request to
 * one camera do not switch to it, so the caller picks the camera first. LookAtBrokenWicket and
 * LookAtAppeal do both.
 */
#include "game/match/show/cameras/camera_manager.h"

#include "engine/render/camera.h"
#include "game/match/play/core/world.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/show/cameras/bowler_camera.h"
#include "game/match/show/cameras/cut_scene_camera.h"
#include "game/match/show/cameras/fielder_camera_controller.h"
#include "game/match/show/cameras/fielding_profile_camera.h"
#include "game/match/show/cameras/radar_cameras.h"
#include "game/match/show/marks/ball_indicator.h"

namespace game {
namespace {

// Its field of view is also the default for EnableStumpsHitCamera when the caller gives none.
constexpr world::View STUMPS_HIT_VIEW{{45, 9, 60}, {5, -48, 0}, 30};
constexpr world::View LBW_VIEW{{0, 16, -60}, {4, 0, 0}, 14};
constexpr world::View BALL_DELIVERY_VIEW{{0, 45, -190}, {11, 0, 0}, 28};

// Kind must be constructible from a camera alone, as MatchCamera is.
template <class Kind = MatchCamera>
Ref<Kind> AddFixedCamera(Node& parent, std::string name, const world::View& view) {
    const Ref<Node> node = parent.AddChild(std::move(name));
    // Turned off before the camera is added, so a fixed view starts hidden until a switch asks for
    // it.
    node->SetActive(false);
    node->SetPose(view.position, view.rotation);
    const Ref<Camera> camera = AddGroundCamera(*node);
    camera->fieldOfView = view.fieldOfView;
    return node->Add<Kind>(camera);
}

}  // namespace

Ref<CameraManager> CameraManager::Create(Ref<Node> parent) {
    const Ref<Node> cameras = parent->AddChild("Cameras");
    const Ref<CameraManager> manager = cameras->Add<CameraManager>();
    manager->bowlerCamera = BowlerCamera::Create(cameras);
    manager->fielderCamera = FielderCameraController::Create(cameras);
    manager->cutSceneCamera = CutSceneCamera::Create(cameras);
    manager->stumpsHitCamera = AddFixedCamera<StumpsHitCamera>(*cameras, "StumpsHitCamera", STUMPS_HIT_VIEW);
    manager->lbwCamera = AddFixedCamera(*cameras, "LBWCamera", LBW_VIEW);
    manager->ballDeliveryViewCamera = AddFixedCamera(*cameras, "BallDeliveryViewCamera", BALL_DELIVERY_VIEW);
    manager->fieldingProfileCamera = FieldingProfileCamera::Create(cameras);
    return manager;
}

// The chosen camera is skipped by address, so choosing the one already on does not turn it off and
// on again. A new camera has to be added here, or it would stay on beneath the others.
void CameraManager::TurnOffAllBut(const Component& chosen) {
    // A delayed switch still pending would otherwise fire later and take the view away from the
    // chosen camera.
    CancelDelayEnableCameras();
    const Ref<MatchCamera> cameras[] = {bowlerCamera, cutSceneCamera,         stumpsHitCamera,
                                        lbwCamera,    ballDeliveryViewCamera, fieldingProfileCamera};
    for (const Ref<MatchCamera>& camera : cameras) {
        if (camera.Get() != &chosen) camera->Enable(false);
    }
    if (fielderCamera.Get() != &chosen) fielderCamera->Enable(false);
}

// Leaves currentActiveCamera alone; callers whose view should be reported set it afterwards.
void CameraManager::CutTo(MatchCamera& chosen) {
    TurnOffAllBut(chosen);
    chosen.Enable(true);
    scene.ballIndicator->Enable(false);
}

// Not done through CutTo, since the marker is handed this camera instead of being turned off.
void CameraManager::EnableBowlerCamera() {
    TurnOffAllBut(*bowlerCamera);
    bowlerCamera->Enable(true);
    currentActiveCamera = bowlerCamera->GetCamera();
    scene.ballIndicator->SetCamera(currentActiveCamera);
}

// The one switch here that turns the marker on.
void CameraManager::EnableFielderCamera() {
    TurnOffAllBut(*fielderCamera);
    fielderCamera->Enable(true);
    fielderCamera->TrackBall(scene.ball);
    scene.ballIndicator->Enable(true);
}

void CameraManager::EnableCutSceneCamera() {
    CutTo(*cutSceneCamera);
    currentActiveCamera = cutSceneCamera->GetCamera();
}

void CameraManager::EnableLBWCamera() {
    CutTo(*lbwCamera);
    currentActiveCamera = lbwCamera->GetCamera();
}

void CameraManager::EnableFieldingProfileCamera() {
    CutTo(*fieldingProfileCamera);
    currentActiveCamera = fieldingProfileCamera->GetCamera();
}

void CameraManager::EnableStumpsHitCamera(Vec3 target) {
    EnableStumpsHitCamera(target, STUMPS_HIT_VIEW.fieldOfView);
}

void CameraManager::EnableStumpsHitCamera(Vec3 target, float fov) {
    CutTo(*stumpsHitCamera);
    // Passing the camera's own position keeps it where it stands and changes only its aim and
    // field of view.
    stumpsHitCamera->LookAt(stumpsHitCamera->node->Position(), target, fov);
}

StumpsHitCamera& CameraManager::GetStumpHitsCamera() const {
    return *stumpsHitCamera;
}

void CameraManager::EnableBallDeliveryCamera() {
    CutTo(*ballDeliveryViewCamera);
}

// A new request replaces the old one: a delay of 2 followed at once by one of 5 gives a single
// switch, after 5.
void CameraManager::DelayEnableFielderCamera(float delay) {
    CancelDelayEnableCameras();
    Invoke(&CameraManager::EnableFielderCamera, delay);
}

void CameraManager::CancelDelayEnableCameras() {
    // Has to name the same method that DelayEnableFielderCamera queues.
    CancelInvoke(&CameraManager::EnableFielderCamera);
}

void CameraManager::PlayCutSceneKVRLive() {
    cutSceneCamera->StrikerRelaxing();
}

void CameraManager::WicketCelebrationCutSceneKVRLive() {
    cutSceneCamera->BowlerWicketCelebration();
}

void CameraManager::BallReachedBoundary() {
    fielderCamera->BallReachedBoundary();
}

bool CameraManager::IsAITeamBatting() const {
    return scene.facts.IsAITeamBatting();
}

void CameraManager::GroundCompleteView() {
    cutSceneCamera->GroundCompleteView();
}

void CameraManager::FocusRainCover() {
    cutSceneCamera->Play(CutSceneCamera::Shot::FocusRainCover);
}

void CameraManager::SetProCamProperties() {
    bowlerCamera->SetProCamProperties();
}

void CameraManager::PlayBowlingAnimation(BowlingType bowlingType, BowlingSide bowlingSide) {
    bowlerCamera->PlayBowlingAnimation(bowlingType, bowlingSide);
}

void CameraManager::FocusPitchTargetSelection() {
    bowlerCamera->FocusPitchTargetSelection();
}

void CameraManager::BallHitStump(Vec3 hitPosition) {
    fielderCamera->BallHitStump(hitPosition);
}

// Tells which kind the fielder camera is set to, not whether it is the one showing.
bool CameraManager::IsFollowingFromTheWire() const {
    return fielderCamera->cameraType == FielderCameraController::CameraType::CameraRigSpiderCamera;
}

void CameraManager::LookAtBrokenWicket(Vec3 target, Vec3 stumps, float fov) {
    // Called for the switch; the next line then reframes the shot from the bowled position onto
    // the stumps, at the caller's field of view.
    EnableStumpsHitCamera(target);
    GetStumpHitsCamera().LookAt(StumpsHitCamera::GetBowledFocusPosition(), stumps, fov);
}

void CameraManager::LookAtAppeal(Vec3 target, float fov) {
    EnableStumpsHitCamera(target);
    // Has to follow the switch, which sets an aim and a field of view of its own and would
    // overwrite these.
    GetStumpHitsCamera().LookAt(StumpsHitCamera::GetDefaultPosition(), target, fov);
}

}  // namespace game
