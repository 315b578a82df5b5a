// A turning ring round the ball on the screen, which helps the eye to follow it.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Ball;

class BallIndicator final : public Component {
public:
    BallIndicator(Ref<Ball> ball, Ref<Node> image) : ball(ball), image(image) {}

    /// It draws from the main camera whenever this one is not in use.
    void SetCamera(Ref<Camera> view) { camera = view; }
    void Enable(bool enable) { wanted = enable; }

private:
    void OnLateUpdate() override;

    Ref<Ball> ball;
    Ref<Node> image;
    Ref<Camera> camera;
    bool wanted = false;
};

/// Moves a centred widget over a point of the world. False when the point is behind the camera.
bool PlaceOver(Node& widget, const Camera& camera, Vec3 point);

}  // namespace game
