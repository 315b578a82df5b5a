// Batting with sticks: a game controller's right stick aims and plays the shot, its left stick shuffles the
// striker. The on-screen stick plays through the same gate of one shot a ball.
#pragma once

#include "engine/scene/component.h"
#include "game/batting/stick_input.h"
#include "game/fwd.h"

namespace game {

class BattingController;

class JoystickController final : public Component {
public:
    explicit JoystickController(Ref<BattingController> batting) : battingController(batting) {}

    /// Before each ball.
    void Reset();
    /// A press that comes too soon does not use up the ball's shot.
    void ShotButtonPressed(float shotAngle);
    /// Seen from behind the batsman, the right of the screen is -x.
    static Vec2 OnTheGround(Vec2 stick);

private:
    void OnUpdate() override;
    void CheckShot();
    void CheckMovement();

    Ref<BattingController> battingController;
    SteadyStick shotStick;
    bool shotAngleSeleted = false;
    bool moving = false;
};

}  // namespace game
