// The follow views that the match does not choose by itself: a high camera that flies behind the ball, the
// same flight handed to a rig that simply follows, and a ring of eight fixed long lenses, one of which is on
// at a time, chosen by the ball's direction from the pitch.
#pragma once

#include <array>

#include "game/match/show/cameras/follow_cameras.h"

namespace game {

/// Where the high camera heads for: behind the ball by `offset`, never below its flying height unless the
/// ball climbs above it.
Vec3 SpiderGoal(Vec3 ball, Vec3 offset);
/// The ground angle of a point in degrees, 0 to 360, from +z growing towards +x.
float GroundAngle(Vec3 position);
/// The ring camera for a ground angle (0, 45, ... 315), or -1 for exactly 0 (nothing is switched then).
int SectorFor(float angle);
/// A ring lens: wide when the ball is near, narrow when it is far.
float SectorFieldOfView(float minFOV, float maxFOV, float sqrDistance);
/// Whether a ring camera hands over to its opposite number: the ball has come close to it.
bool SectorHandsOver(float sqrDistance);
/// The box round the pitch in which the ring shows the view from straight behind.
bool IsOverThePitch(Vec3 position);

class SpiderFielderCamera final : public FollowCamera {
public:
    enum class CameraAction { None, Tracking, Zooming };

    static constexpr float CAMERA_HEIGHT = 80;
    static constexpr float ACTIVE_LOOK_BALL_SPEED = 5;
    static constexpr float PASSIVE_LOOK_BALL_SPEED = 0.2f;
    static constexpr float FOLLOW_BALL_SPEED = 2;
    static constexpr float BALL_CAMERA_DISTANCE = 250;
    static constexpr float BALL_TRACK_FOV = 20;
    static constexpr float BALL_HOLD_ZOOM_FOV = 15;
    static constexpr float ZOOM_SPEED = 1;

    explicit SpiderFielderCamera(Ref<Camera> camera);

    void Initialize() { initPos = node->Position(); }
    void TrackBall(Ref<Ball> tracked) override;
    void LookAt(Vec3 position, Vec3 target, float fov) override;
    void BallReachedBoundary() override;
    void BallHitStump(Vec3 hitPosition) override;
    CameraAction Action() const { return cameraAction; }

private:
    void OnFixedUpdate() override;
    void TurnTowardsBall(float factor);

    CameraAction cameraAction = CameraAction::None;
    Vec3 ballCameraPosition{0};
    Vec3 ballCameraDirection{0};
    float ballTrackFOV = BALL_TRACK_FOV;
    Vec3 trackCameraDirection{0, 0, -1};
    Vec3 initPos{0};
    bool ballReachedBoundary = false;
    Vec3 zoomPosition{0};
};

/// Follows the ball from a fixed offset and looks at it; after the rope it only looks. A broken wicket is
/// shown by the stumps-hit camera.
class CameraRigSpiderFielderCamera final : public FollowCamera {
public:
    explicit CameraRigSpiderFielderCamera(Ref<Camera> camera);

    void Enable(bool enable) override;
    void TrackBall(Ref<Ball> tracked) override;
    void LookAt(Vec3, Vec3, float) override {}
    void BallReachedBoundary() override;
    void BallHitStump(Vec3 hitPosition) override;
    bool IsFollowing() const { return following; }

private:
    void OnLateUpdate() override;

    bool ballReachedBoundary = false;
    bool following = false;
};

class BroadCastFielderCameraController;

class BroadCastFielderCamera final : public MatchCamera {
public:
    static constexpr float MAX_DISTANCE = 200000;
    static constexpr float ALTERNATE_CAMERA_SWITCH_DISTANCE_RATIO = 0.1f;

    explicit BroadCastFielderCamera(Ref<Camera> camera) : MatchCamera(camera) {}

    void Initialize();
    void Reset() {
        node->SetPosition(initPosition);
        node->SetRotation(initRotation);
    }
    void TrackBall(Ref<Ball> tracked) { ball = tracked; }

    Ref<BroadCastFielderCamera> alternateCamera;
    BroadCastFielderCameraController* controller = nullptr;
    bool changeFOV = true;
    float minFOV = 12;
    float maxFOV = 50;

private:
    void OnLateUpdate() override;

    Vec3 initPosition{0};
    Quat initRotation{1, 0, 0, 0};
    Ref<Ball> ball;
};

class BroadCastFielderCameraController final : public FollowCamera {
public:
    static constexpr int SECTORS = 8;

    explicit BroadCastFielderCameraController(Ref<Camera> camera);

    /// Puts up the ring under its own node.
    void Initialize();
    void Enable(bool enable) override;
    void TrackBall(Ref<Ball> tracked) override { ball = tracked; }
    void LookAt(Vec3, Vec3, float) override {}
    void BallReachedBoundary() override {}
    void BallHitStump(Vec3) override {}

    void SetCamera(Ref<BroadCastFielderCamera> newCamera);
    void SwitchCamera(Ref<BroadCastFielderCamera> alternate) { SetCamera(alternate); }
    void ActivateCamera();
    Ref<BroadCastFielderCamera> Current() const { return current; }
    Ref<BroadCastFielderCamera> Sector(int degrees) const { return ring[degrees / 45]; }

private:
    void OnLateUpdate() override;

    std::array<Ref<BroadCastFielderCamera>, SECTORS> ring;
    Ref<BroadCastFielderCamera> current;
    bool ballOverThePitch = false;
};

}  // namespace game
