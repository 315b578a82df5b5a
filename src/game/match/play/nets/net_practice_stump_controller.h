// The striker's stumps in the nets and the detector behind the batsman, which ends every ball that nobody
// plays.
#pragma once

#include "game/match/play/core/match_types.h"
#include "game/match/play/nets/net_practice_scene.h"

namespace game {

class BallDetector;
class Stump;

class NetPracticeStumpController final : public Component {
public:
    NetPracticeStumpController(Ref<Stump> upperStump, Ref<BallDetector> ballDetector)
        : upperStump(upperStump), ballDetector(ballDetector) {}

    void Ready();
    void BallDelivered(Ball& ball);
    void BallPlayed();
    bool IsRightBall(Vec3 pitch, Vec3 target) const;
    void BatsmanSide(bool isRightHand);
    void EnableStump(bool enable, bool enableCollider);
    Stump& UpperStump() const { return *upperStump; }

private:
    void OnBind() override;
    void StumpHit(Stump& stump, Ball& ball);
    void BallPassed(Ball& ball);
    void BallDetected(Ball& ball);

    const NetPracticeScene& scene = CurrentNets();
    Ref<Stump> upperStump;
    Ref<BallDetector> ballDetector;
};

}  // namespace game
