// The older toss: a fair coin, the umpire in the middle with the captains, and a handshake after the
// decision. A development door can put it in the place of the usual toss.
#pragma once

#include "game/match/show/cutscenes/toss_panels.h"

namespace game {

class TossScene final : public TossPanels {
public:
    static constexpr float choosePlayUITime = 2.5f;
    static constexpr float showCoinUITime = 2.0f;
    static constexpr float HAND_OVER_DELAY = 3;

    /// Set by the development door: the next match tosses with this scene. A match takes it once.
    static inline bool forNextMatch = false;

    void ShowToss();

private:
    void Call(bool heads) override;
    void Decide(bool bat) override;
    void ShowChoosePlayUI();
    void TossCoin();
    void PlayerIsBatting();
    void PlayerIsBowling();
};

}  // namespace game
