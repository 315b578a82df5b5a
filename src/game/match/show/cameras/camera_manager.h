// The one switch between the match's cameras: every switch turns the others off, and drops a delayed one.
// It also tells the ball's marker which view it is drawn over.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/show/core/match_show.h"

namespace game {

class BowlerCamera;
class CutSceneCamera;
class FielderCameraController;
class FieldingProfileCamera;
class MatchCamera;
class StumpsHitCamera;

class CameraManager final : public Component, public MatchCameras {
public:
    /// Builds every camera, with the bowler-end one showing.
    static Ref<CameraManager> Create(Ref<Node> parent);

    void EnableBowlerCamera() override;
    void EnableFielderCamera() override;
    void EnableCutSceneCamera() override;
    void EnableLBWCamera();
    void EnableFieldingProfileCamera();
    void EnableStumpsHitCamera(Vec3 target);
    void EnableStumpsHitCamera(Vec3 target, float fov);
    void EnableBallDeliveryCamera();

    void DelayEnableFielderCamera(float delay);
    void CancelDelayEnableCameras();

    // These two only start their shot: switch to the cut-scene camera first.
    void PlayCutSceneKVRLive() override;
    void WicketCelebrationCutSceneKVRLive() override;

    void BallReachedBoundary();
    bool IsAITeamBatting() const;

    void GroundCompleteView() override;
    void FocusRainCover() override;
    void SetProCamProperties() override;
    void PlayBowlingAnimation(BowlingType bowlingType, BowlingSide bowlingSide) override;
    void FocusPitchTargetSelection() override;
    void BallHitStump(Vec3 hitPosition);
    bool IsFollowingFromTheWire() const;
    void LookAtBrokenWicket(Vec3 target, Vec3 stumps, float fov) override;
    void LookAtAppeal(Vec3 target, float fov) override;

    BowlerCamera& GetBowlerCamera() const { return *bowlerCamera; }
    FielderCameraController& GetFielderCamera() const { return *fielderCamera; }
    CutSceneCamera& GetCutSceneCamera() const { return *cutSceneCamera; }
    MatchCamera& GetLBWCamera() const { return *lbwCamera; }
    StumpsHitCamera& GetStumpHitsCamera() const;
    FieldingProfileCamera& GetFieldingProfileCamera() const { return *fieldingProfileCamera; }
    /// The follow, stumps-hit and delivery views leave it as it was.
    Ref<Camera> CurrentActiveCamera() const { return currentActiveCamera; }

private:
    void TurnOffAllBut(const Component& chosen);
    /// Switches to a view that the ball's marker has no place in.
    void CutTo(MatchCamera& chosen);

    const MatchShow& scene = CurrentShow();
    Ref<BowlerCamera> bowlerCamera;
    Ref<FielderCameraController> fielderCamera;
    Ref<CutSceneCamera> cutSceneCamera;
    Ref<StumpsHitCamera> stumpsHitCamera;
    Ref<MatchCamera> lbwCamera;
    Ref<MatchCamera> ballDeliveryViewCamera;
    Ref<FieldingProfileCamera> fieldingProfileCamera;
    Ref<Camera> currentActiveCamera;
};

}  // namespace game
