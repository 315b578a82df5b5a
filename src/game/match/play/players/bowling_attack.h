// The bowling side as the players, the strike and the stumps see it: what the bowler tells it of his run-up
// and his delivery, and what the others read off the ball. `BowlingController` holds the side from the folder
// above; the others reach it through `MatchScene::bowlingAttack`.
#pragma once

#include "engine/math.h"
#include "game/match/play/core/bowling_types.h"
#include "game/match/play/core/match_types.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class Bowler;

class BowlingAttack {
public:
    virtual const Team& BowlingTeam() const = 0;
    virtual Ref<Bowler> GetBowler() const = 0;
    virtual void UpdateBowlerProfile(const Player& profile) = 0;
    virtual void BowlingSideChanged(BowlingSide side) = 0;
    virtual void BowlerDecidedBallPitchAndDirection() = 0;
    virtual void BallDelivered(bool noBall) = 0;
    /// Of the last delivery.
    virtual Vec3 Pitch() const = 0;
    virtual BowlingDifficultyType GetIntent() const = 0;
    virtual BowlingSide GetBowlingSide() const = 0;
    virtual bool IsBouncerBall() const = 0;
    virtual bool IsNickEligibleBall() const = 0;

protected:
    ~BowlingAttack() = default;
};

}  // namespace game
