/*
 * Each late update puts a widget over the ball's drawn position, or hides it when the ball is not
 * in flight.
 */
#include "game/match/show/marks/ball_indicator.h"

#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "game/match/play/core/ball.h"

namespace game {

bool PlaceOver(Node& widget, const Camera& camera, Vec3 point) {
    const Vec3 pixel = camera.WorldToScreen(point);
    widget.Require<Widget>()->MoveToPixel(pixel);
    return pixel.z > 0;
}

void BallIndicator::OnLateUpdate() {
    const bool inFlight = wanted && ball->IsActive() && !ball->IsStopped() && ball->Height() >= 0;
    const Ref<Camera> view = !inFlight ? nullptr : camera && camera->IsLive() ? camera : Camera::Main();
    // With no view the test ends before `PlaceOver`, so a null camera is never dereferenced.
    image->SetActive(view && PlaceOver(*image, *view, ball->DrawnPosition()));
}

}  // namespace game
