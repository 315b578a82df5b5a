// The one switch between the match's cameras: every switch turns the others off, and drops a delayed one.
// It also tells the ball's marker which view it is drawn over.
#pragma once

#include "engine/scene/component.h"
#include "game/match/core/match_scene.h"

namespace game {

class BowlerCamera;
class CutSceneCamera;
class FielderCameraController;
class FieldingProfileCamera;
class MatchCamera;
class StumpsHitCamera;

class CameraManager final : public Component {
public:
    /// Builds every camera, with the bowler-end one showing.
    static Ref<CameraManager> Create(Ref<Node> parent);

    void EnableBowlerCamera();
    void EnableFielderCamera();
    void EnableCutSceneCamera();
    void EnableLBWCamera();
    void EnableFieldingProfileCamera();
    void EnableStumpsHitCamera(Vec3 target);
    void EnableStumpsHitCamera(Vec3 target, float fov);
    void EnableBallDeliveryCamera();

    void DelayEnableFielderCamera(float delay);
    void CancelDelayEnableCameras();

    // These two only start their shot: switch to the cut-scene camera first.
    void PlayCutSceneKVRLive();
    void WicketCelebrationCutSceneKVRLive();

    void BallReachedBoundary();
    bool IsAITeamBatting() const;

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

    const MatchScene& scene = CurrentMatch();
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
