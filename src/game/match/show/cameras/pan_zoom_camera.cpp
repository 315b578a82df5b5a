/*
 * Turns touches, or the mouse when there are none, into sliding and zooming of the camera on its
 * own node. Zooming sets the field of view first, then works out from it how far the camera may
 * slide, and ends with a pan that applies those bounds. Initialize has to run first, since
 * OnUpdate does nothing without a camera. The bounds are static, so all instances share them.
 */
#include "game/match/show/cameras/pan_zoom_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {
namespace {

constexpr float NARROWEST_FOV = 10;

float Lerp(PanZoomCamera::Span from, PanZoomCamera::Span to, float t, bool upper) {
    return upper ? engine::Lerp(from.max, to.max, t) : engine::Lerp(from.min, to.min, t);
}

PanZoomCamera::Span Lerp(PanZoomCamera::Span from, PanZoomCamera::Span to, float t) {
    return {Lerp(from, to, t, false), Lerp(from, to, t, true)};
}

}  // namespace

void PanZoomCamera::Initialize() {
    camera = node->Require<Camera>();
    initFOV = camera->fieldOfView;
    ZoomBounds = {NARROWEST_FOV, initFOV};
    initX = camera->node->Position().x;
    initZ = camera->node->Position().z;
    MinBoundsX = {initX, initX};
    MinBoundsZ = {initZ, initZ};
}

void PanZoomCamera::OnUpdate() {
    if (!camera) return;
    if (touchSource) {
        const std::vector<Touch> touches = touchSource();
        if (!touches.empty()) return HandleTouch(touches);
    }
    HandleMouse();
}

void PanZoomCamera::HandleTouch(std::span<const Touch> touches) {
    if (touches.size() == 2) {
        const Vec2 now[2] = {touches[0].position, touches[1].position};
        // The first frame with two fingers only records where they are; there is no earlier
        // distance to compare with yet.
        if (wasZoomingLastFrame) {
            const float before = glm::distance(lastZoomPositions[0], lastZoomPositions[1]);
            ZoomCamera(glm::distance(now[0], now[1]) - before, ZoomSpeedTouch);
        }
        lastZoomPositions[0] = now[0];
        lastZoomPositions[1] = now[1];
        wasZoomingLastFrame = true;
        return;
    }
    wasZoomingLastFrame = false;
    if (touches.size() != 1) return;
    const Touch& touch = touches[0];
    if (touch.phase == Touch::Phase::Began) {
        lastPanPosition = touch.position;
        // Only the finger whose start set lastPanPosition may pan. Another one would measure its
        // travel from a point it never touched.
        panFingerId = touch.fingerId;
    } else if (touch.phase == Touch::Phase::Moved && touch.fingerId == panFingerId) {
        PanCamera(touch.position);
    }
}

void PanZoomCamera::HandleMouse() {
    if (engine::Input::WasPointerPressed()) {
        lastPanPosition = engine::Input::PointerPosition();
    } else if (engine::Input::IsPointerHeld()) {
        PanCamera(engine::Input::PointerPosition());
    }
    ZoomCamera(engine::Input::Wheel().y * WHEEL_AXIS_PER_NOTCH, ZoomSpeedMouse);
}

void PanZoomCamera::PanCamera(Vec2 screenPoint) {
    const Vec2 size = glm::max(camera->PixelRect().Size(), 1.0f);
    // Old point minus new, so the camera moves against the finger: a drag to the right over a
    // quarter of the width lowers x by 125 at a PanSpeed of 500.
    const Vec2 travel = (lastPanPosition - screenPoint) / size;
    Vec3 position = camera->node->Position() + Vec3(travel.x * PanSpeed, 0, travel.y * PanSpeed);
    position.x = std::clamp(position.x, BoundsX.min, BoundsX.max);
    position.z = std::clamp(position.z, BoundsZ.min, BoundsZ.max);
    camera->node->SetPosition(position);
    lastPanPosition = screenPoint;
}

void PanZoomCamera::ZoomCamera(float offset, float speed) {
    if (offset == 0) return;
    camera->fieldOfView = std::clamp(camera->fieldOfView - offset * speed, NARROWEST_FOV, initFOV);
    const float widest = initFOV - NARROWEST_FOV;
    // 0 at the starting lens, 1 at the narrowest. Starting from 60 degrees, a lens of 35 gives 1 -
    // 25 / 50 = 0.5, halfway between both pairs of bounds.
    const float closeness = widest > 0 ? 1 - (camera->fieldOfView - NARROWEST_FOV) / widest : 1;
    BoundsX = Lerp(MinBoundsX, MaxBoundsX, closeness);
    BoundsZ = Lerp(MinBoundsZ, MaxBoundsZ, closeness);
    // With both points equal the pan has no travel and only pulls the camera back inside bounds
    // that zooming out has narrowed.
    lastPanPosition = engine::Input::PointerPosition();
    PanCamera(lastPanPosition);
}

}  // namespace game
