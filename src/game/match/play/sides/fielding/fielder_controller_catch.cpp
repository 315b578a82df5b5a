// The fielding side hears from a fielder who has the ball, and hands it to the match.
#include "game/match/play/core/ball.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"

namespace game {

void FielderController::BallCaughtByFielder(Fielder& fielder, Ball& ball) {
    ballGathered(fielder);
    scene.match->BallCaughtByFielder(fielder, ball);
}

void FielderController::BallCaughtByFielderWithReaction(Fielder& fielder, Ball& ball) {
    BallCaughtByFielder(fielder, ball);
}

void FielderController::BeginNextBall() {
    scene.match->BeginNextBall();
}

bool FielderController::IsBatsmanRunning() const {
    return scene.battingSide->AreBatsmenRunning();
}

}  // namespace game
