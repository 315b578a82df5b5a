// The buzzer after the user's batsman is out: a revive takes the ball back, and he faces another.
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/match_screens.h"

namespace game {

/// Not for the last wicket: by then the innings is over.
void MatchManager::OfferRevive(std::function<void()> goOn) {
    if (!IsPlayerTeamBatting() || !isSelectNewBatsmen) return goOn();
    const bool offered = scene.screens->ShowBuzzer([this, goOn](bool revived) {
        if (!revived) return goOn();
        // The ball is bowled again from the revive, not by the usual step between balls.
        DisableCameraEffects();
        CancelInvoke(&MatchManager::BeginNextBallCoroutine);
        isSelectNewBatsmen = false;
        pendingAction = true;
        Revive();
    });
    if (!offered) goOn();
}

}  // namespace game
