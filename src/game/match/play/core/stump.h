// One set of stumps: it notices the ball, flies apart, lights up, and gives fielders something to aim at.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/match_types.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class StumpGlowController;

class Stump final : public Component {
public:
    static Ref<Stump> Create(Ref<Node> parent, StumpLocation location);

    /// Once, until the next reset.
    Event<Stump&, Ball&> hit;

    StumpLocation Location() const { return location; }
    Vec3 Position() const { return node->Position(); }
    /// Where a fielder's hand meets them from either side.
    Vec3 StumpLeftHitPosition() const;
    Vec3 StumpRightHitPosition() const;
    Vec3 BallHitTargetPosition() const;
    /// Where a wild throw goes.
    Vec3 RandomTarget() const;

    void Enable(bool enable) { SetActive(enable); }
    void EnableCollider(bool enable);
    /// Stands them up again.
    void Reset();
    void PlayStumpHitType(StumpHitType type);
    bool IsGlowing() const;
    StumpGlowController& GlowController() const { return *stumpGlowController; }

private:
    void OnTriggerEnter(Collider& other) override;

    StumpLocation location = StumpLocation::Upper;
    Ref<Trigger> trigger;
    Ref<Animator> animator;
    Ref<StumpGlowController> stumpGlowController;
};

}  // namespace game
