// The buzzer after the user's batsman is out: a revive takes the ball back, and he faces another.
#include "game/match/core/match_manager.h"
#include "game/match/scoring/revive_buzzer.h"

namespace game {

/// Not for the last wicket: by then the innings is over.
void MatchManager::OfferRevive(std::function<void()> goOn) {
    if (!IsPlayerTeamBatting() || !isSelectNewBatsmen || !scene.reviveBuzzer) return goOn();
    scene.reviveBuzzer->ShowBuzzer(true, [this, goOn = std::move(goOn)](bool revived) {
        if (!revived) return goOn();
        // The ball is bowled again from the revive, not by the usual step between balls.
        DisableCameraEffects();
        CancelInvoke(&MatchManager::BeginNextBallCoroutine);
        isSelectNewBatsmen = false;
        pendingAction = true;
        Revive();
    });
}

}  // namespace game
