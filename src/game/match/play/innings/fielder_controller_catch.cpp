// The fielding side hears from a fielder who has the ball, and hands it to the match.
#include "game/match/play/core/ball.h"
#include "game/match/play/innings/batting_controller.h"
#include "game/match/play/innings/fielder.h"
#include "game/match/play/innings/fielder_controller.h"
#include "game/match/play/innings/match_manager.h"

namespace game {

void FielderController::BallCaughtByFielder(Fielder& fielder, Ball& ball) {
    ballGathered(fielder);
    scene.matchManager->BallCaughtByFielder(fielder, ball);
}

void FielderController::BallCaughtByFielderWithReaction(Fielder& fielder, Ball& ball) {
    BallCaughtByFielder(fielder, ball);
}

void FielderController::BeginNextBall() {
    scene.matchManager->BeginNextBall();
}

bool FielderController::IsBatsmanRunning() const {
    return scene.battingController->AreBatsmenRunning();
}

}  // namespace game
