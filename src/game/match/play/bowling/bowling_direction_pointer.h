// Picks the catch point that a delivery carries through to: one made for its length, so many places to the
// left or the right of the line from the bowler's hand through the pitch point.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/bowling_types.h"
#include "game/records/fwd.h"

namespace game {

class CatchPoint;

class BowlingDirectionPointer final : public Component {
public:
    /// The catch points are anywhere below `pointsHolder`.
    explicit BowlingDirectionPointer(Ref<Node> pointsHolder) : pointsHolder(pointsHolder) {}

    void SetBallReleasePoint(Vec3 point) { ballReleasePoint = point; }
    /// With no point for the length, one of any length serves.
    Ref<CatchPoint> GetCatchPoint(Vec3 pitch, BallLength length, PitchDirection direction) const;

private:
    Ref<Node> pointsHolder;
    Vec3 ballReleasePoint{0};
};

}  // namespace game
