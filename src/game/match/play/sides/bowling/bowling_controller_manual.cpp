// The player's own deliveries: he picks a variation, then a spot and a line, then stops the speed meter.
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/bowling/bowling_side_controller.h"
#include "game/match/play/bowling/bowling_speed_indicator.h"
#include "game/match/play/bowling/pitch_indicator.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/tutorial_switch.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

// Passed to InvokeLater in BowlingSpeed, so the camera move begins half a second after the run-in
// is started.
constexpr float CAMERA_MOVE_DELAY = 0.5f;

}  // namespace

// A manual delivery is a chain of callbacks: option, then spot and direction, then speed. Nothing
// here waits for the player; each callback stores his choice and opens the next step.
void BowlingController::StartManualBowling() {
    parts.ballPitchIndicator->ShowIndicator(true);
    scene.cameras->FocusPitchTargetSelection();
    parts.bowlingOptionSelector->Offer(lastBowling->GetBowlingOptions(),
                                       [this](DeliveryOption option) { BowlingOptionSelected(option); });
}

void BowlingController::BowlingOptionSelected(DeliveryOption option) {
    // Stored first, because ShowBallPitchIndicator below asks the same lastBowling for the
    // directions to offer.
    lastBowling->SelectBowlingOption(option);
    parts.bowlingOptionSelector->ShowBowlingOptionSelector(false);
    scene.tutorial->PlayerSelectedBallToBowl();
    parts.leftSideBowling->Enable(false);
    parts.rightSideBowling->Enable(false);
    SetBowlerInitPos();
    ShowBallPitchIndicator();
}

void BowlingController::ShowBallPitchIndicator() {
    parts.ballPitchIndicator->OfferToThePlayer(lastBowling->GetDirections(),
                                               [this](Vec3 point, PitchDirection direction) {
                                                   ManualBowlingPitchAndDirectionSelected(point, direction);
                                               });
    // The meter is shown and set back while the player is still choosing his spot. It starts only
    // in ManualBowlingPitchAndDirectionSelected.
    parts.speedIndicator->Show(true);
    parts.speedIndicator->ResetSlider();
}

void BowlingController::ManualBowlingPitchAndDirectionSelected(Vec3 pitchPoint, PitchDirection direction) {
    scene.tutorial->PlayerSelectedPitchAndDirection();
    Aim(pitchPoint, direction);
    // A delivery adds one at most, even if both tests hold. Good length counts for a spin bowler
    // only.
    if (IsBouncerBall() || (ballLength == BallLength::Good && IsSpin(GetBowlingType()))) ++bouncerCount;
    parts.speedIndicator->StartManualMeter([this](float ratio, bool noBall) { BowlingSpeed(ratio, noBall); });
}

void BowlingController::BowlingSpeed(float ratio, bool noBall) {
    scene.tutorial->PlayerSelectedBowlingSpeed();
    // The ratio has to be in lastBowling before RunIn sets the bowler off. The no-ball flag is not
    // stored here but handed straight to the run-in.
    lastBowling->SetSpeedRatio(ratio);
    RunIn(noBall);
    scene.tutorial->BowlerStartedBowling();
    Utility::InvokeLater(this, [this] { PlayCameraMove(); }, CAMERA_MOVE_DELAY);
}

}  // namespace game
