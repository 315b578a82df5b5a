// The fielding side hears from a fielder who has the ball, and hands it to the match.
#include "game/match/batting/batting_controller.h"
#include "game/match/core/ball.h"
#include "game/match/core/match_manager.h"
#include "game/match/fielding/fielder.h"
#include "game/match/fielding/fielder_controller.h"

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
