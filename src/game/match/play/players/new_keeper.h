// The wicket-keeper's gloves: the catch points that move with him, and the take that ends a ball nobody hit.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/match_scene.h"

namespace game {

class Ball;
struct BallWaypointTarget;
class CatchPoint;
class Fielder;

/// One point under `holder` for each row of the keeper's table; none when the table cannot be read.
void AddCatchPoints(Ref<Node> holder);

/// Starts the point's take so that the gloves close as the ball gets to the waypoint.
void TakeInTime(Animator& keeper, const BallWaypointTarget& waypoint, const CatchPoint& point);

class NewKeeper final : public Component {
public:
    void Reset() { ballPlayed = false; }
    /// He will not be taking this one.
    void BallPlayed() { ballPlayed = true; }
    void CatchBall(const BallWaypointTarget& waypoint, const CatchPoint& point);
    /// A ball nobody has hit ends in his gloves at the point it was bowled at. Only the gloves: the fielding
    /// side reports the take once its time is up.
    void TakeDelivery(const BallWaypointTarget& waypoint, const CatchPoint& point);
    Ball& GetBall() const;
    /// The right glove, which a caught ball is put in.
    Ref<Node> getHand() const;

private:
    void OnBind() override;
    /// One catch point for each take of the keeper's table, under the holder that moves with him.
    void LoadAnimationsXML();
    void AnimationClipFrame();
    /// Still on its way from the bowler, and played by nobody.
    bool IsBallComing() const;

    const MatchScene& scene = CurrentMatch();
    Ref<Fielder> keeper;
    Ref<Animator> animator;
    Ref<Node> catchPointHolder;
    bool ballPlayed = false;
    bool reportsTake = true;
};

}  // namespace game
