// Both sets of stumps as the players see them: where a throw or a ball would hit them, who guards each, and
// whether a ball is straight. `StumpController` holds them from the folder above; the players reach them
// through `MatchScene::stumps`.
#pragma once

#include "engine/math.h"
#include "game/match/play/core/match_types.h"
#include "game/records/fwd.h"

namespace game {

class Fielder;
class Stump;

class Stumps {
public:
    virtual Stump& UpperStump() const = 0;
    virtual Stump& LowerStump() const = 0;
    virtual Stump& StumpAt(StumpLocation location) const = 0;
    virtual bool IsStumpHit() const = 0;
    /// The fielder who stands there to take throws; may be absent.
    virtual void SetStumpGaurd(StumpLocation location, Ref<Fielder> guard) = 0;

    /// Where to throw from that place. A long throw may go wild.
    virtual Vec3 GetStumpTarget(StumpLocation location, Vec3 thrower, bool enableOverthrow) const = 0;
    /// Where a fielder stands to break them, by the side on which the shot went.
    virtual Vec3 GetStumpHitPosition(StumpLocation location) const = 0;
    /// The same by the side on which the ball lies: a ball left of the pitch's line is met from the right.
    virtual Vec3 GetStumpHitPosition(StumpLocation location, Vec3 ball) = 0;

    // A planned delivery, as the computer batsman sees it.
    virtual bool IsRightBall(Vec3 pitch, Vec3 target) const = 0;
    virtual bool IsStumpBall(Vec3 target, Vec3 middleStump) const = 0;
    static bool IsNickBall(Vec3 target, bool isLeftHand);

protected:
    ~Stumps() = default;
};

}  // namespace game
