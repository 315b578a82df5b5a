// Turns a character's head towards what he watches, within the bounds of his neck.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

struct HeadLimits {
    /// Degrees. The minima are given as how far below or to the left they go.
    float maxPitchAngle = 30;
    float minPitchAngle = 40;
    float maxYawAngle = 70;
    float minYawAngle = 70;
};

/// Euler angles of a look, each in 0..360, held within the limits; roll is left as `roll`.
Vec3 ClampHeadAngles(Vec3 look, const HeadLimits& limits, float roll);

class Head final : public Component {
public:
    static constexpr float MAX_TARGET_CLOSEUP_SQR_DISTANCE = 50;
    static constexpr float MAX_TURN_SPEED = 5;

    HeadLimits limits;

    /// Nothing without a target. Too close, or behind the body, the head relaxes instead.
    void Look(const Node* target, const Node& body);
    /// Eases back to looking where the body faces.
    void Relax(const Node& body);
    Vec3 Rotation() const { return rotation; }

private:
    Vec3 rotation{0};
};

}  // namespace game
