// What a match may show between one ball's end and the next: a replay, a view of the over, a scene. The
// match hands it the rest of its between-ball step, and waits while it holds the next ball.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class BallPresenter : public Component {
public:
    /// The ball's outcome is booked. `goOn` must be called once, when whatever follows the ball is over.
    virtual void BallEnded(std::function<void()> goOn) = 0;
    /// While true, the next ball is not made ready.
    virtual bool HoldsNextBall() const = 0;
};

}  // namespace game
