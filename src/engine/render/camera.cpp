/*
 * Turns a camera's settings and its node's pose into a pixel rectangle, a matrix, and conversions
 * between world points and pixels. PixelRect and Heightening feed both drawing and picking, so the
 * two agree on narrow screens too. Enabled cameras sit in a roster, which Main searches.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/application.h"
#include "engine/scene/roster.h"

namespace engine {

// The corners are rounded, not the size, so views that share an edge meet without a gap: both
// halves of a 1001 pixel width round 500.5 to 501.
Rect Camera::PixelRect() const {
    return {glm::round(viewport.min * Application::screenSize),
            glm::round(viewport.max * Application::screenSize)};
}

float Camera::Heightening() const {
    const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
    const bool fillsTheScreen = viewport.min == Vec2(0) && viewport.max == Vec2(1);
    if (!fillsTheScreen || !Application::IsNarrowerThanLayouts(size)) return 1;
    return Application::NARROWEST_ASPECT / (size.x / size.y);
}

float Camera::ShownFieldOfView() const {
    const float heightening = Heightening();
    if (heightening == 1) return glm::radians(fieldOfView);
    // The tangent is stretched, not the angle, as the height seen grows with the tangent: 60
    // degrees stretched by 1.5 gives about 82, not 90.
    return 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * heightening);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
    const float aspect = size.x / size.y;
    const Vec2 half = Vec2(aspect, 1) * orthographicSize * Heightening();
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(ShownFieldOfView(), aspect, nearClip, farClip);
    // Position and rotation only: a camera carried by a mirrored figure must not mirror the picture.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(node->Rotation())), -node->Position());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    const Rect pixels = PixelRect();
    // In perspective a point behind the camera has a negative w and lands mirrored through the
    // centre, so callers must check the sign of z.
    const Vec2 offset = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {pixels.Center() + offset * pixels.Size() / 2.0f,
            glm::dot(point - node->Position(), node->Forward())};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Rect pixels = PixelRect();
    // Both axes are divided by half the height, so in a 1600 by 1000 view the right edge is 1.6
    // and the top 1.
    const Vec2 offset = (pixel - pixels.Center()) / (pixels.Size().y / 2);
    if (orthographic) {
        const Vec2 across = offset * orthographicSize * Heightening();
        return {node->Position() + node->Rotation() * Vec3(across, 0), node->Forward()};
    }
    const Vec3 direction(offset * std::tan(ShownFieldOfView() / 2), 1);
    return {node->Position(), node->Rotation() * glm::normalize(direction)};
}

Ref<Camera> Camera::Main() {
    Camera* deepest = nullptr;
    for (Camera* camera : Roster<Camera>::Members()) {
        // At equal depth the later member of the roster wins.
        if (camera->clear == Clear::Sky && (!deepest || camera->depth >= deepest->depth)) deepest = camera;
    }
    return deepest;
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}

}  // namespace engine
