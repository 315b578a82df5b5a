/*
 * Keeps an image over the drawn ball after each frame's updates, and hides it when the ball is not
 * in play or no camera has it in front.
 */
#include "game/match/ball_indicator.h"

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "game/match/ball.h"

namespace game {

bool PlaceOver(Node& widget, const Camera& camera, Vec3 point) {
    constexpr float CANVAS_HEIGHT = 1080;
    const Vec3 pixel = camera.WorldToScreen(point);
    const Vec2 screen = Application::screenSize;
    // Measures from the screen's centre in canvas units: on a screen 2160 pixels high, 200 pixels
    // become 100.
    widget.SetLocalPosition(Vec3((Vec2(pixel) - screen / 2.0f) * (CANVAS_HEIGHT / screen.y), 0));
    return pixel.z > 0;
}

void BallIndicator::OnLateUpdate() {
    const bool inFlight = wanted && ball->IsActive() && !ball->IsStopped() && ball->Height() >= 0;
    const Ref<Camera> view = !inFlight ? nullptr : camera && camera->IsLive() ? camera : Camera::Main();
    image->SetActive(view && PlaceOver(*image, *view, ball->DrawnPosition()));
}

}  // namespace game
