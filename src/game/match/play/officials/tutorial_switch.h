// The switch of the guided tutorials, as the match tells it each ball: the side it is for, the ball made
// ready and started, and the player's choices; the delivery and the shot it hears in the ball's story. A
// running tutorial may hold back a shot.
#pragma once

#include "game/match/play/batting/batting_types.h"
#include "game/match/play/core/match_types.h"

namespace game {

class TutorialSwitch {
public:
    /// The user's side is chosen for the innings: the switch goes off, and that side's tutorial is the one.
    virtual void Inititalize(TeamRole playerTeam) = 0;
    virtual void StartPlay() = 0;
    virtual void Reset() = 0;
    virtual void PlayerSelectedPitchAndDirection() = 0;
    virtual void PlayerSelectedBallToBowl() = 0;
    virtual void PlayerSelectedBowlingSpeed() = 0;
    virtual void BowlerStartedBowling() = 0;
    /// A running tutorial holds back the shots that it is not teaching, and plays them itself.
    virtual bool CanBatsmanPlayShot(PlayType playType, float swipeAngle) const = 0;

protected:
    ~TutorialSwitch() = default;
};

}  // namespace game
