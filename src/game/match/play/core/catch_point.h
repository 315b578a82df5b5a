// A place where the keeper can take the ball. Every delivery is aimed through its pitch point at one of
// these.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class CatchPoint final : public Component {
public:
    CatchPoint(std::string animation, float catchFrameTime, Vec3 catchPositionLocal, std::string info)
        : animation(std::move(animation)),
          catchFrameTime(catchFrameTime),
          catchPositionLocal(catchPositionLocal),
          info(std::move(info)) {}

    Vec3 Position() const { return node->Position(); }
    /// The take that reaches this point, and the seconds into it at which the ball is in the gloves.
    const std::string& AnimationName() const { return animation; }
    float CatchFrameTime() const { return catchFrameTime; }
    /// Where the gloves are then, in the keeper's own space.
    Vec3 CatchPositionLocal() const { return catchPositionLocal; }
    /// The length it serves: "YORKER", "FULL", ...
    const std::string& Info() const { return info; }

private:
    std::string animation;
    float catchFrameTime;
    Vec3 catchPositionLocal;
    std::string info;
};

}  // namespace game
