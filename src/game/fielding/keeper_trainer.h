// A development scene. It measures when and where each of the keeper's takes holds the ball and saves the
// catch table, or has him take a ball fired at one of the built-in table's points.
#pragma once

#include "engine/ui/widgets.h"
#include "game/fwd.h"

namespace game {

class BallShooter;
class Figure;

void BuildKeeperTrainerScene();

class KeeperTrainer final : public Component {
public:
    KeeperTrainer(Ref<Figure> keeper, Ref<BallShooter> shooter) : keeper(keeper), ballShooter(shooter) {}

    void Measure();
    void TestCatch();

private:
    void OnBind() override;
    Routine MeasureTakes();
    Routine TakeBall();
    /// The catch frame of that take. A take cut short by a new trial must not answer for the next one.
    Wait CatchFrame(std::string take);

    Bound<Text> status{"status"};
    Ref<Figure> keeper;
    Ref<BallShooter> ballShooter;
    /// Where the glove was at the last catch frame, in the keeper's own space.
    std::optional<Vec3> caughtAt;
    std::string awaitedTake;
};

}  // namespace game
