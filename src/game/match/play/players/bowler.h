// The bowler as he bowls: at his mark, running in, letting the ball go and walking back.
// The same figure is also a `Fielder`, which holds his record.
#pragma once

#include "game/match/play/batting/i_player.h"
#include "game/match/play/core/match_scene.h"

namespace game {

class Bowling;
class CatchPoint;
class Fielder;
class Figure;

class Bowler final : public IPlayer {
public:
    Ref<Node> LookTarget() const override;
    PlayerType GetPlayer() const override { return PlayerType::Bowler; }
    const Player& GetProfile() const override;
    void SetProfile(const Player& profile) override;
    void UpdateProfile(const Player& profile) override;
    Vec3 GetBallThrowTarget() const override;

    /// None before the first over.
    Ref<Bowling> GetBowling() const { return bowling; }
    void SetBowling(Ref<Bowling> style);
    void UpdatePosition(BowlingSide newSide) { side = newSide; }
    bool IsSpinBowler() const;
    bool IsCaptain() const;
    bool IsAllRounder() const;
    bool IsPartTimeBowler() const;

    /// The ball goes into his hand.
    void Ready();
    void SetBowlingInitPos();
    void Bowl(Vec3 pitch, Ref<CatchPoint> target, bool noBall);
    Vec3 BallReleasePoint() const { return ballReleasePoint; }
    /// Calls off a delivery that has not left his hand.
    void Reset() { release.Stop(); }
    /// From the first stride of his run-up until the ball leaves his hand.
    bool IsRunningIn() const { return release.IsRunning(); }
    /// He celebrates a wicket.
    void Bowled();
    /// His delivery is over: he walks back to his mark.
    void MovetoBowlPos();
    /// A scene holds him where it put him; the next ball starts him from his mark.
    void StopWalkingBack() { walkBack.Stop(); }

    void CutSceneBowlerWarmUpBegin(Ref<Node> place);
    void CutSceneBowlerSledgingBatsmanBegin();
    void CutSceneEnd();

private:
    void OnBind() override;

    std::string DeliveryClip() const;
    Vec3 Mark() const;
    Ref<Node> BowlingHand() const;
    void TakeBall(Ref<Node> hand);
    void Perform(std::string_view clip);

    Routine ReleaseBall(Vec3 pitch, Ref<CatchPoint> target, bool noBall);
    Routine PauseForLesson();
    Routine WalkBack();

    const MatchScene& scene = CurrentMatch();
    Ref<Fielder> fielder;
    Ref<Figure> figure;
    Ref<Animator> animator;
    Ref<Bowling> bowling;
    BowlingSide side = BowlingSide::Left;
    Vec3 ballReleasePoint{0};
    RoutineHandle release;
    RoutineHandle walkBack;
};

}  // namespace game
