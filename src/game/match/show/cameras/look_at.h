// Two small helpers of the edge review's set that keep turning something towards the ball in the striker's
// copy. They look for it each time the set is shown, as every review makes a copy of its own.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// The object tagged this way, and its child of the second name, are what the helpers follow.
inline constexpr const char* ULTRA_EDGE_BATSMAN_TAG = "ultra_edge_batsman";
inline constexpr const char* ULTRA_EDGE_BALL = "ball_geo";

/// The ball of the copy that is on the ground now, or none.
Ref<Node> FindUltraEdgeBall();

/// Turns its object to look straight at the ball.
class LookAtX final : public Component {
public:
    Ref<Node> target;
    Vec3 lookPos{0};
    float yAngle = 90;
    Vec3 finalPos{0};
    float damping = 1;

private:
    void OnEnable() override { target = FindUltraEdgeBall(); }
    void OnLateUpdate() override;
};

/// Turns its object about the vertical only, easing towards the ball.
class LookAtY final : public Component {
public:
    Ref<Node> target;
    Vec3 lookPos{0};
    Vec3 finalPos{0};
    float damping = 1;

private:
    void OnEnable() override { target = FindUltraEdgeBall(); }
    void OnLateUpdate() override;
};

}  // namespace game
