// What the batting and keeper trainers share: a ground, a camera, a row of buttons, and a ball machine.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Ball;

/// Fires scripted balls from the bowler's end, through one pitch point to a target.
class BallShooter final : public Component {
public:
    void SetTarget(Vec3 point) { target = point; }
    Ball& FakeShoot();
    Ball& GetBall() const { return *ball; }
    /// The legs of the last ball fired: from the hand to the bounce, and on.
    std::array<Vec3, 3> Legs() const;

private:
    void OnBind() override;

    Ref<Ball> ball;
    /// Where the ball leaves the hand, where it pitches, and where it goes on to.
    Vec3 ballPosition{0};
    Vec3 target{0};
};

/// A ground seen from beside `subject`, under the given layout. Answers the layout's root.
Ref<Node> BuildTrainerStage(std::string_view layout, Vec3 subject);

}  // namespace game
