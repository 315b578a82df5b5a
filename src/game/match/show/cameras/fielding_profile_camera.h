// The field-setting panel's view from straight above the ground. It flies in from the view in use when the
// panel opens and back to the bowler's view when it closes; in between the player may pan and zoom it.
#pragma once

#include <functional>

#include "game/match/show/cameras/match_camera.h"

namespace game {

class PanZoomCamera;

class FieldingProfileCamera final : public MatchCamera {
public:
    using CAMERA_ON_POSITION_CALLBACK = std::function<void()>;

    /// Off, above the middle of the ground, and remembering that pose as its own.
    static Ref<FieldingProfileCamera> Create(Ref<Node> parent);
    using MatchCamera::MatchCamera;

    /// Its own pose and lens are the ones it has now.
    void Initialize();
    /// Jumps to that camera's view and flies from there to its own.
    void TakeCamera(const Camera& from, CAMERA_ON_POSITION_CALLBACK callback = {});
    /// Flies from where it is to that camera's view.
    void LeaveCamera(const Camera& to, CAMERA_ON_POSITION_CALLBACK callback);
    /// The player's hand is on a fielder: the view holds still meanwhile.
    void FielderBeingDragged();
    void FielderBeingReleased();

    bool IsFlying() const { return showAnimation; }
    PanZoomCamera& GetPanZoomCamera() const { return *panZoomCamera; }

    // A frame closes this share of the way for each second of frame time.
    float moveSpeed = 7.5f;
    float rotateSpeed = 7.5f;
    float fovSpeed = 7.5f;

private:
    void OnLateUpdate() override;
    void FlyTo(Vec3 position, Quat rotation, float orthoSize, float fov, bool isOrtho,
               CAMERA_ON_POSITION_CALLBACK callback);

    /// Squared: closer than this to where it is flying, it is there.
    static constexpr float ARRIVAL_SQR_RANGE = 0.1f;

    bool showAnimation = false;
    Vec3 initPosition{0};
    Quat initRotation = NO_ROTATION;
    float initOrthoSize = 0;
    float initFOV = 0;
    bool initIsOrtho = false;
    Vec3 newPosition{0};
    Quat newRotation = NO_ROTATION;
    float newOrthoSize = 0;
    float newFOV = 0;
    bool newIsOrtho = false;
    Ref<PanZoomCamera> panZoomCamera;
    CAMERA_ON_POSITION_CALLBACK cameraOnPosition;
};

/// Part of the way from one point to another, turning about the origin and growing or shrinking on the way.
Vec3 SlerpPosition(Vec3 from, Vec3 to, float t);

}  // namespace game
