// The fielding side as its fielders and the strike see it: the marks of its field and where its men stand,
// who goes for the ball, and what a fielder tells it of a stop, a catch or a throw. `FielderController` holds
// the side from the folder above; the others reach it through `MatchScene::fielders`.
#pragma once

#include <string_view>

#include "engine/math.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/fielding_types.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class Fielder;
class FieldingProfile;
class Stump;

class Fielders {
public:
    /// Every throw flies along this one.
    BallPath bpThrow = BallPath::FielderThrow();

    /// A named mark of the field, such as where a fielder stands to receive a throw.
    virtual Ref<Node> FindMark(std::string_view name) const = 0;
    /// None before the first ball.
    virtual const FieldingProfile* GetCurrentFieldingProfile() const = 0;
    virtual bool IsSpinBowling() const = 0;
    virtual bool IsBatsmanRunning() const = 0;
    /// The men that the last setting put in the deep.
    virtual int GetOutfieldersCount() const = 0;
    virtual bool IsInfielderInAngle(float angle) const = 0;
    virtual bool IsOutfielderInAngle(float angle) const = 0;
    /// The ball has been deflected: the keeper lets it go.
    virtual void UnAttendBall() = 0;

    /// He takes part in the chase; true when he is the man in the ring nearest the ball's line so far.
    virtual bool ActivateFielder(Fielder& fielder, float angle) = 0;
    /// To every man taking part but the sender, who may be none.
    virtual void SendMessageToActiveFielders(FielderMessage message, const Fielder* sender) = 0;
    /// Who chases next, once a man has let the ball go by.
    virtual void BallMissedByFielder(Fielder& missed, Ball& ball) = 0;
    virtual void BallCaughtByFielder(Fielder& fielder, Ball& ball) = 0;
    /// After a stunt, whose clip has already made the most of it.
    virtual void BallCaughtByFielderWithReaction(Fielder& fielder, Ball& ball) = 0;
    /// Reports an overthrow if the ball runs on well past the destination.
    virtual void HandleOverThrow(Vec3 destination, Fielder& thrower) = 0;
    /// A fielder breaks the stumps with the ball in his hand.
    virtual void HitStump(Stump& stump, Ball& ball) = 0;
    virtual void BeginNextBall() = 0;

protected:
    ~Fielders() = default;
};

}  // namespace game
