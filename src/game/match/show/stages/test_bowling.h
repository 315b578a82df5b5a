// A development scene: one delivery of a chosen length and line, bowled at the catch point that the bowling
// side would choose for it, and taken by the tester keeper, with every step of the choice in the log.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/match/play/core/ball_path.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class KeeperTester;
class NewKeeper;

void BuildTestBowlingScene();

class TestBowling final : public Component {
public:
    /// In its own order, which is not the pitch marker's.
    enum class Directions { Straight, Left_1, Left_2, Right_1, Right_2 };

    TestBowling(Ref<Ball> ball, BallPath ballpath) : ballpath(std::move(ballpath)), ball(ball) {}

    std::vector<Ref<Node>> pointsHolder;
    std::map<Directions, Ref<Node>> directions;
    BallLength ballLength = BallLength::Good;
    Directions bowlingDirection = Directions::Straight;
    Ref<KeeperTester> keeperTester;
    Ref<NewKeeper> newKeeper;

    void test();
    void SetupBallLength(BallLength length);
    void Bowl(Directions direction);

    const BallPath& Path() const { return ballpath; }
    Ball& GetBall() const { return *ball; }

private:
    void OnBind() override;

    BallPath ballpath;
    Ref<Ball> ball;
    std::map<std::string, BallLength> ballLengthStr;
};

}  // namespace game
