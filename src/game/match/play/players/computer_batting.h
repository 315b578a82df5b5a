// The computer's plan for its innings, as its batsmen see it: whether wickets are due and how the chase
// stands. `AIBattingController` makes the plan from the folder above; the batsmen reach it through
// `MatchScene::computerBatting`.
#pragma once

#include "game/match/play/batting/ai_batting_rules.h"
#include "game/records/fwd.h"

namespace game {

class ComputerBatting {
public:
    virtual bool AreWicketsDue() const = 0;
    virtual ChaseState GetChaseState() const = 0;

protected:
    ~ComputerBatting() = default;
};

}  // namespace game
