// The bowler in the nets: he waits at his place, runs in from the side he was given, tells the batsman
// what is coming a tenth into his action, and lets the ball go at the end of it.
#pragma once

#include "game/match/play/core/match_types.h"
#include "game/match/play/nets/net_practice_scene.h"

namespace game {

class Bowling;
class CatchPoint;
class Figure;

class NetPracticeBowler final : public Component {
public:
    static constexpr float BOWLER_ABOUT_TO_BOWL_TIME = 2.0f;
    static constexpr float BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE = 10.0f;

    /// One kind's delivery from either side of the stumps, and when the ball leaves the hand in each.
    struct BowlingProfile {
        BowlingType bowlingType;
        std::string leftSideBowlingAnimationStr;
        float leftSideBallReleaseTime = 0;
        std::string rightSideBowlingAnimationStr;
        float rightSideBallReleaseTime = 0;
    };

    std::string idleAnimationStr = "a_bowl_bendLook";
    std::string bowlerBowledAnimationStr = "bowl_celebrate";
    /// A no-ball's delivery stride lands this much further on.
    float noBallForwardDistance = 5.75f;
    std::vector<BowlingProfile> bowlingProfiles;

    void Ready(Ball& ball);
    void SetBowling(Ref<Bowling> style);
    void UpdatePosition(BowlingSide side);
    void Bowl(Ball& ball, Vec3 pitch, Ref<CatchPoint> target, bool noball);
    Ref<Bowling> GetBowling() const { return bowling; }
    void Bowled();

    float BallReleaseTime() const { return ballReleaseTime; }
    Ref<Node> Hand() const { return hand; }
    bool IsReleasing() const { return release.IsRunning(); }

private:
    void OnBind() override;
    void OnStart() override;
    void PickDelivery();
    void TakeBall(Ball& ball);
    Routine Release(Ball& ball, Vec3 pitch, Ref<CatchPoint> target, bool noball);

    const NetPracticeScene& scene = CurrentNets();
    Ref<Figure> figure;
    Ref<Animator> animator;
    Ref<Node> leftHand;
    Ref<Node> rightHand;
    Ref<Node> hand;
    Ref<Bowling> bowling;
    BowlingSide side = BowlingSide::Left;
    bool sideSet = false;
    std::string bowlingAnimationStr;
    float ballReleaseTime = 0;
    Vec3 bowlingPosition{0};
    Vec3 bowlingRotation{0};
    Vec3 initPosition{0};
    Quat initRotation{1, 0, 0, 0};
    RoutineHandle release;
};

}  // namespace game
