/*
 * Flies one camera between the view it took over and its own overhead view. TakeCamera and
 * LeaveCamera hand a goal to FlyTo, and OnLateUpdate eases towards it each frame, snaps to it on
 * arrival and runs the stored callback. Initialize must come first, because it records the pose
 * and lens that TakeCamera flies back to. Panning is off on the way in and comes on at arrival.
 */
#include "game/match/show/cameras/fielding_profile_camera.h"

#include "engine/render/camera.h"
#include "game/match/show/cameras/pan_zoom_camera.h"

namespace game {
namespace {

/// High enough over the middle for the whole ground and a margin round the rope, on a lens that can
/// still zoom in on a single fielder.
constexpr Vec3 TOP_POSITION{0, 1000, 0};
constexpr Vec3 TOP_ROTATION{90, 0, 0};
constexpr float TOP_FOV = 76;
constexpr float TOP_ORTHO_SIZE = 650;

}  // namespace

Vec3 SlerpPosition(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A point at the origin has no direction to turn from, and dividing by its length would fail.
    if (fromLength == 0 || toLength == 0) return Lerp(from, to, t);
    const Vec3 a = from / fromLength;
    const Vec3 b = to / toLength;
    // Rounding can push the dot product just past 1, where acos gives no number.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    // Nearly parallel or opposite: no plane to turn in, so go straight.
    if (angle < 1e-4f || std::sin(angle) < 1e-4f) return Lerp(from, to, t);
    // Direction and length are blended apart. Halfway from {10, 0, 0} to {0, 0, 20} the angle is
    // 90 degrees, the direction about {0.71, 0, 0.71} and the length 15, giving about {10.6, 0,
    // 10.6}.
    const Vec3 direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
    return direction * length;
}

Ref<FieldingProfileCamera> FieldingProfileCamera::Create(Ref<Node> parent) {
    const Ref<Node> node = parent->AddChild("FieldingProfileCamera");
    node->SetActive(false);
    // The pose and lens are set before Initialize, which records them as the home view.
    node->SetPose(TOP_POSITION, TOP_ROTATION);
    const Ref<Camera> camera = AddGroundCamera(*node);
    camera->fieldOfView = TOP_FOV;
    camera->orthographicSize = TOP_ORTHO_SIZE;
    const Ref<FieldingProfileCamera> view = node->Add<FieldingProfileCamera>(camera);
    view->panZoomCamera = node->Add<PanZoomCamera>();
    view->Initialize();
    return view;
}

void FieldingProfileCamera::Initialize() {
    initPosition = camera->node->Position();
    initRotation = camera->node->Rotation();
    initOrthoSize = camera->orthographicSize;
    initFOV = camera->fieldOfView;
    initIsOrtho = camera->orthographic;
    panZoomCamera->Initialize();
    panZoomCamera->SetEnabled(false);
}

void FieldingProfileCamera::TakeCamera(const Camera& from, CAMERA_ON_POSITION_CALLBACK callback) {
    panZoomCamera->SetEnabled(false);
    camera->node->SetPosition(from.node->Position());
    camera->node->SetRotation(from.node->Rotation());
    camera->fieldOfView = from.fieldOfView;
    camera->orthographicSize = from.orthographicSize;
    camera->orthographic = from.orthographic;
    FlyTo(initPosition, initRotation, initOrthoSize, initFOV, initIsOrtho,
          [this, callback = std::move(callback)] {
              panZoomCamera->SetEnabled(true);
              if (callback) callback();
          });
}

void FieldingProfileCamera::LeaveCamera(const Camera& to, CAMERA_ON_POSITION_CALLBACK callback) {
    FlyTo(to.node->Position(), to.node->Rotation(), to.orthographicSize, to.fieldOfView, to.orthographic,
          [this, callback = std::move(callback)] {
              panZoomCamera->SetEnabled(false);
              if (callback) callback();
          });
    // FlyTo has just stored newIsOrtho. Leaving changes the projection at once, whereas a flight
    // in keeps the other camera's projection until it arrives.
    camera->orthographic = newIsOrtho;
}

void FieldingProfileCamera::FlyTo(Vec3 position, Quat rotation, float orthoSize, float fov, bool isOrtho,
                                  CAMERA_ON_POSITION_CALLBACK callback) {
    newPosition = position;
    newRotation = rotation;
    newOrthoSize = orthoSize;
    newFOV = fov;
    newIsOrtho = isOrtho;
    // A new flight replaces the one under way, and the earlier callback is dropped without being
    // run.
    cameraOnPosition = std::move(callback);
    showAnimation = true;
}

void FieldingProfileCamera::FielderBeingDragged() {
    panZoomCamera->SetEnabled(false);
}

void FieldingProfileCamera::FielderBeingReleased() {
    panZoomCamera->SetEnabled(true);
}

void FieldingProfileCamera::OnLateUpdate() {
    if (!showAnimation) return;
    Node& lens = *camera->node;
    const float dt = Time::Delta();
    // The share is of what remains, so the flight slows as it nears. At 7.5 and a frame of 0.02
    // seconds it covers 15 percent; SlerpPosition limits the share to the whole way.
    lens.SetPosition(SlerpPosition(lens.Position(), newPosition, dt * moveSpeed));
    lens.SetRotation(Slerp(lens.Rotation(), newRotation, dt * rotateSpeed));
    camera->fieldOfView = Lerp(camera->fieldOfView, newFOV, dt * fovSpeed);
    // Position alone decides arrival, at about 0.32 units; rotation and field of view are then
    // snapped with it.
    if (SqrDistance(lens.Position(), newPosition) >= ARRIVAL_SQR_RANGE) return;
    // The lens is left where the easing brought it.
    lens.SetPosition(newPosition);
    lens.SetRotation(newRotation);
    camera->orthographic = newIsOrtho;
    camera->orthographicSize = newOrthoSize;
    showAnimation = false;
    // The callback is moved out and the flight marked finished before it runs, so it may itself
    // start another flight without having that one's callback or flag overwritten.
    if (const CAMERA_ON_POSITION_CALLBACK arrived = std::move(cameraOnPosition)) arrived();
}

}  // namespace game
