// The switch of the guided tutorials. It never turns on: the first match teaches the game instead.
// So no match event is forwarded, and every shot is allowed.
#pragma once

#include "engine/scene/component.h"
#include "game/match/batting/batting_types.h"
#include "game/match/core/match_scene.h"

namespace game {

class TutorialController final : public Component {
public:
    /// Asking for the tutorials records them as switched off, and as seen for the user's side.
    void EnableTutorial(bool enable);

    // Steps of a running tutorial. None ever runs, so there is nobody to tell.
    void PlayerSelectedPitchAndDirection() {}
    void PlayerSelectedBallToBowl() {}
    void PlayerSelectedBowlingSpeed() {}
    void BowlerStartedBowling() {}
    /// A running tutorial would hold back the shots that it is not teaching.
    bool CanBatsmanPlayShot(PlayType, float) const { return true; }

private:
    const MatchScene& scene = CurrentMatch();
};

}  // namespace game
