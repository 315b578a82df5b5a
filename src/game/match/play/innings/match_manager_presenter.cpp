// The hand-over to what the viewer is shown after a ball: the match goes on once it has been shown.
#include "game/match/play/innings/ball_presenter.h"
#include "game/match/play/innings/match_manager.h"

namespace game {

void MatchManager::BeginNextBall() {
    if (!presenter) return BeginNextBallNow();
    presenter->BallEnded([this] { BeginNextBallNow(); });
}

}  // namespace game
