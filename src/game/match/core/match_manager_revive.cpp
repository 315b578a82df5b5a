// The revive: after the user's batsman is out the buzzer may take the ball back, and he faces another.
#include "game/match/batting/batting_controller.h"
#include "game/match/core/match_manager.h"
#include "game/match/presentation/cutscenes/curtain.h"
#include "game/match/scoring/revive_buzzer.h"
#include "game/match/scoring/score_controller.h"

namespace game {
namespace {

constexpr float CURTAIN_TIME = 1;
constexpr float READY_DELAY = 1;

}  // namespace

/// Not for the last wicket: by then the innings is over.
void MatchManager::OfferRevive(std::function<void()> goOn) {
    if (!IsPlayerTeamBatting() || !isSelectNewBatsmen || !scene.reviveBuzzer) return goOn();
    scene.reviveBuzzer->ShowBuzzer(true, [this, goOn = std::move(goOn)](bool revived) {
        if (!revived) return goOn();
        DisableCameraEffects();
        Revive();
    });
}

void MatchManager::Revive() {
    ScoreController& book = *scene.scoreController;
    const int runsOfBall = book.RunsPerBall();
    book.TakeBackDismissal();
    book.AddBalls(-1);
    book.AddRuns(-runsOfBall, RunType::Secured);
    if (restoreBatsmanOnRevive) scene.battingController->RestoreBatsmen();
    ++career.myCareerReviveCount;
    // The ball is bowled again from here, not by the usual step between balls.
    CancelInvoke(&MatchManager::BeginNextBallCoroutine);
    isSelectNewBatsmen = false;
    pendingAction = true;
    StartRoutine(ReviveRoutine());
}

Routine MatchManager::ReviveRoutine() {
    scene.curtain->Close(Curtain::EventType::None);
    co_await Seconds(CURTAIN_TIME);
    Invoke(&MatchManager::Ready, READY_DELAY);
    UpdatePlayerScore();
    scene.curtain->Open(Curtain::EventType::None);
    pendingAction = false;
}

}  // namespace game
