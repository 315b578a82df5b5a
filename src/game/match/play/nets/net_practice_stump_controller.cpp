/*
 * Turns what the stumps and the ball detector report in the nets into calls on the nets' manager.
 * Ready comes before each ball and leaves the detector off; BallDelivered arms it, and either a
 * played ball or the detector's own first report disarms it. A stump hit is passed on without
 * touching the detector.
 */
#include "game/match/play/nets/net_practice_stump_controller.h"

#include "game/match/play/core/ball.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/stump.h"
#include "game/match/play/nets/net_practice_manager.h"

namespace game {

void NetPracticeStumpController::OnBind() {
    upperStump->hit.Add(this, &NetPracticeStumpController::StumpHit);
    ballDetector->detected.Add(this, &NetPracticeStumpController::BallDetected);
    ballDetector->passed.Add(this, &NetPracticeStumpController::BallPassed);
}

// Switches the stumps and their collider back on because EnableStump may have turned either off
// since the last ball.
void NetPracticeStumpController::Ready() {
    ballDetector->Reset();
    ballDetector->Enable(false);
    upperStump->Enable(true);
    upperStump->EnableCollider(true);
    upperStump->Reset();
}

void NetPracticeStumpController::BallDelivered(Ball& /*ball*/) {
    ballDetector->Enable(true);
}

void NetPracticeStumpController::BallPlayed() {
    ballDetector->Enable(false);
}

bool NetPracticeStumpController::IsRightBall(Vec3 pitch, Vec3 target) const {
    return ballDetector->IsRightBall(pitch, target);
}

void NetPracticeStumpController::BatsmanSide(bool isRightHand) {
    ballDetector->Turn(isRightHand);
}

void NetPracticeStumpController::EnableStump(bool enable, bool enableCollider) {
    upperStump->Enable(enable);
    upperStump->EnableCollider(enableCollider);
}

void NetPracticeStumpController::StumpHit(Stump& /*stump*/, Ball& /*ball*/) {
    scene.manager->StumpHit();
}

/// Each report turns the detector off, so a ball ends once.
void NetPracticeStumpController::BallPassed(Ball& ball) {
    ballDetector->Enable(false);
    scene.manager->BallOutOfPitch(ball);
}

// The detector goes off before the manager is told, so anything the manager does in reply, such as
// arming it for another ball, is not undone here afterwards.
void NetPracticeStumpController::BallDetected(Ball& ball) {
    ballDetector->Enable(false);
    scene.manager->BallReached(ball);
}

}  // namespace game
