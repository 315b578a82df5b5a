// The bowling side as its bowler and the batsmen see it: what the bowler tells it of his run-up and his
// delivery, and what the batsmen read off the ball. `BowlingController` holds the side from the folder above;
// the players reach it through `MatchScene::bowlingAttack`.
#pragma once

#include "engine/math.h"
#include "game/match/play/core/bowling_types.h"
#include "game/match/play/core/match_types.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace game {

class BowlingAttack {
public:
    virtual const Team& BowlingTeam() const = 0;
    virtual void UpdateBowlerProfile(const Player& profile) = 0;
    virtual void BowlingSideChanged(BowlingSide side) = 0;
    virtual void BowlerDecidedBallPitchAndDirection() = 0;
    virtual void BallDelivered(bool noBall) = 0;
    /// Of the last delivery.
    virtual Vec3 Pitch() const = 0;
    virtual BowlingDifficultyType GetIntent() const = 0;

protected:
    ~BowlingAttack() = default;
};

}  // namespace game
