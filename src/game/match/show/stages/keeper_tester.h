// A development tool beside the keeper trainer: a keeper who stands at the world's origin, square on, with
// the catch table's points laid at their positions in the world, and takes a test ball at any of them.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class CatchPoint;
class Figure;
struct BallWaypointTarget;

class KeeperTester final : public Component {
public:
    KeeperTester(Ref<Figure> keeper, Ref<Node> catchPointHolder);

    /// The ball that the next catch frame takes.
    void SetBall(Ball& ball) { this->ball = &ball; }
    /// Starts the point's take so that its catch frame comes as the ball arrives.
    void CatchBall(const BallWaypointTarget& waypoint, const CatchPoint& point);
    std::vector<Ref<CatchPoint>> CatchPoints() const;

private:
    void OnBind() override;
    void OnStart() override { MakeCatchPoints(); }
    /// One point for each take of the built-in table, at its catch position as a place in the world.
    void MakeCatchPoints();
    /// Stops the ball, whatever became of it, and puts it in the right glove.
    void AnimationClipFrame();

    Ref<Animator> animator;
    Ref<Node> rightHand;
    Ref<Ball> ball;
    Ref<Node> catchPointHolder;
};

}  // namespace game
