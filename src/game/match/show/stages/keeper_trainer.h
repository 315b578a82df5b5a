// A development scene. It measures when and where each of the keeper's takes holds the ball and saves the
// catch table, or has him take a ball fired at one of the built-in table's points.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/core/match_types.h"
#include "game/records/fwd.h"

namespace game {

class BallShooter;
class Figure;
class KeeperTester;

void BuildKeeperTrainerScene();

class KeeperTrainer final : public Component {
public:
    /// A take to measure, and the length it serves.
    struct AnimationDetail {
        std::string animation;
        BallLength ballLength = BallLength::UnKnown;
    };
    struct AnimationInfo {
        std::string animation;
        float animationTime = 0;
        Vec3 catchPoint{0};
        std::string ballLength;
    };

    KeeperTrainer(Ref<Figure> keeper, Ref<BallShooter> shooter);

    void Measure();
    void TestCatch();
    /// The tester keeper takes a ball fired at one of his points.
    void TestPoints();
    /// Writes what has been measured as the catch table, in the order the takes were first measured.
    void SaveShotPredictions();

    /// Every take of every length, from the far left to the far right.
    std::vector<AnimationDetail> animationsList;
    Ref<KeeperTester> keeperTester;

private:
    void OnBind() override;
    Routine MeasureTakes();
    Routine TakeBall();
    Routine TesterTakesBall();
    /// The catch frame of that take. A take cut short by a new trial must not answer for the next one.
    Wait CatchFrame(std::string take);

    Bound<Text> status{"status"};
    Ref<Figure> keeper;
    Ref<Node> keeperAvatar;
    Ref<Node> keeperHand;
    Ref<BallShooter> ballShooter;
    /// Where the glove was at the last catch frame, in the keeper's own space.
    std::optional<Vec3> caughtAt;
    std::string awaitedTake;
    std::vector<AnimationInfo> animationInfo;
    int animationsPointer = 0;
    float animationStartTime = 0;
};

}  // namespace game
