// The screen before every over, as the bowling side and the duel ask for it: the player picks which of his
// own bowlers bowls at the opponent, and the opponent's pick may come before the screen has opened.
#pragma once

#include <functional>

#include "game/match/play/scoring/score.h"
#include "game/records/fwd.h"

namespace game {

class BowlerChoice {
public:
    using BOWLER_SELECTOR_CALLBACK = std::function<void(const Player&)>;

    virtual void Reset() = 0;
    /// `team` bowls at the user. Unless `displayOnly`, one of its first four bowlers is picked for it.
    virtual void InitializeBowlerSelectionScreen(const Score::Team& team, int lastBowlerId,
                                                 bool enableSelection, BOWLER_SELECTOR_CALLBACK callback,
                                                 bool displayOnly) = 0;
    /// `team` is the user's own. His last pick now counts as having bowled an over.
    virtual void InitializeBowlerSelectionScreenKVRLive(const Score::Team& team) = 0;
    virtual void Show(bool enable) = 0;
    virtual void SetOppoBowler(const Player& player) = 0;
    virtual bool IsOppoDataReceived() const = 0;

protected:
    ~BowlerChoice() = default;
};

}  // namespace game
