/*
 * Takes one practice ball from the choice of a spot to the release. For the computer this runs
 * straight through, while for the player it is a chain of callbacks in which each choice opens the
 * next. Both routes fill the same state (style, pitch, length and target) and both end by handing
 * it to the bowler. The reports of the decided pitch and of the release then pass through here to
 * the manager. A profile must be set before a ball starts, because the style is read back from the
 * bowler.
 */
#include "game/match/play/nets/net_practice_bowling_controller.h"

#include "base/random.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_direction_pointer.h"
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/bowling/bowling_speed_indicator.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/bowling/pitch_indicator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/core/world.h"
#include "game/match/play/nets/net_practice_batsman.h"
#include "game/match/play/nets/net_practice_batting_controller.h"
#include "game/match/play/nets/net_practice_bowler.h"
#include "game/match/play/nets/net_practice_manager.h"
#include "game/match/play/nets/net_practice_show_parts.h"

namespace game {
namespace {

/// The order in which the styles are made ready.
constexpr BowlingType STYLE_ORDER[] = {
    BowlingType::LeftArmFast,        BowlingType::RightArmFast,    BowlingType::LeftArmMediumFast,
    BowlingType::RightArmMediumFast, BowlingType::LeftArmLegSpin,  BowlingType::RightArmLegSpin,
    BowlingType::LeftArmOffSpin,     BowlingType::RightArmOffSpin,
};

/// Seamers overstep now and then, spinners half as often.
constexpr int PACE_NO_BALL_CHANCE = 10;
constexpr int SPIN_NO_BALL_CHANCE = 20;

// The point that `Aim` classes a ball's length against, on the middle line at ground level.
constexpr Vec3 BATSMAN_CREASE{0, 0, world::CREASE_Z};

}  // namespace

// Both kinds may overstep. The number is the range of the draw in `AutoBowl`, so the larger one
// makes a no-ball rarer.
NoBallRule NoBallRuleOf(BowlingType type) {
    return {true, IsSpin(type) ? SPIN_NO_BALL_CHANCE : PACE_NO_BALL_CHANCE};
}

// The words must match exactly: "Left" with "OffSpin" gives LeftArmOffSpin, while "left" gives
// nothing.
std::optional<BowlingType> NetPracticeBowlingTypeOf(std::string_view bowlingType,
                                                    std::string_view bowlingStyle) {
    using Picker = NetPracticeChoice;
    const bool left = bowlingType == Picker::LEFT;
    // Only `left` is tested further down, so without this check an unknown arm would pass as a
    // right arm.
    if (!left && bowlingType != Picker::RIGHT) return std::nullopt;
    using enum BowlingType;
    if (bowlingStyle == Picker::FAST) return left ? LeftArmFast : RightArmFast;
    if (bowlingStyle == Picker::MEDIUM_FAST) return left ? LeftArmMediumFast : RightArmMediumFast;
    if (bowlingStyle == Picker::LEG_SPIN) return left ? LeftArmLegSpin : RightArmLegSpin;
    if (bowlingStyle == Picker::OFF_SPIN) return left ? LeftArmOffSpin : RightArmOffSpin;
    return std::nullopt;
}

void NetPracticeBowlingController::OnCreate() {
    parts.ballPitchIndicator->Enable(false);
    // Sized before the loop, which writes each style at its enum value and not in the order of
    // creation.
    styles.resize(BOWLING_TYPES.size());
    // The styles ask these questions when they need the answer, so a later change of control type
    // or of striker reaches them without building them again.
    const BowlingAsks asks{
        .isAIBowling = [this] { return IsAIBowling(); },
        .isLeftHandStriker = [this] { return scene.battingController->Striker()->IsLeftHand(); },
    };
    for (const BowlingType type : STYLE_ORDER)
        styles[static_cast<int>(type)] = node->Add<Bowling>(type, asks);
}

// `at` throws for a value outside the table, which includes every value before `OnCreate` has run.
Ref<Bowling> NetPracticeBowlingController::Style(BowlingType type) const {
    return styles.at(static_cast<int>(type));
}

bool NetPracticeBowlingController::IsSpinBowling(BowlingType type) {
    return IsSpin(type);
}

/// The side first: the bowler takes his clip and his mark from the side he is on. Unlike a match, the style
/// never moves him to its own usual side.
void NetPracticeBowlingController::SetBowlerProfile(const NetPracticeChoice::Bowler& profile) {
    // Every word but "Left" counts as the right side.
    BowlingSideChanged(profile.bowlingSide == NetPracticeChoice::LEFT ? BowlingSide::Left
                                                                      : BowlingSide::Right);
    const std::optional<BowlingType> type =
        NetPracticeBowlingTypeOf(profile.bowlingType, profile.bowlingStyle);
    // Words that name no style leave the bowler the one he had, though his side has already
    // changed.
    if (!type) return;
    parts.bowler->SetBowling(Style(*type));
}

void NetPracticeBowlingController::BowlingSideChanged(BowlingSide side) {
    bowlingSide = side;
    // `Aim` asks this same pointer for the catch point, so pointer and bowler are moved together
    // and a ball is aimed from the side he bowls from.
    parts.bowlingDirectionPointer->SetBallReleasePoint(ReleasePointOn(side));
    parts.bowler->UpdatePosition(side);
}

/// A ball begun while the player was still choosing the last one leaves nothing of that choice live: no
/// variation to tap, no marker to drag and no meter to stop, each of which would bowl over this ball.
void NetPracticeBowlingController::Ready() {
    parts.bowlingOptionSelector->Reset();
    parts.bowlingOptionSelector->ShowBowlingOptionSelector(false);
    // A callback that does nothing replaces the old one, so a selection that still comes in
    // neither aims this ball nor starts the meter.
    parts.ballPitchIndicator->SetPitchSelectedCallback([](Vec3, PitchDirection) {});
    parts.ballPitchIndicator->Enable(false);
    parts.ballPitchIndicator->ResetPitch();
    parts.speedIndicator->ResetSlider();
    parts.speedIndicator->Show(false);
    parts.bowler->Ready(*scene.ball);
}

// The control type is read here, once for each ball. The manual route returns as soon as the
// variations are offered, and the close-up stays on until `BallDelivered`.
void NetPracticeBowlingController::StartBowling() {
    parts.bowlerFocusCam->Enable(true);
    if (controlType == ControlType::Manual) {
        StartManualBowling();
    } else {
        AutoBowl();
    }
}

// Needs `lastBowling`, so both routes set it first. The length is worked out before the target
// because the catch point is asked for with it.
void NetPracticeBowlingController::Aim(Vec3 pitchPoint, PitchDirection direction) {
    pitch = pitchPoint;
    ballLength = LengthOf(pitch, BATSMAN_CREASE, IsSpin(lastBowling->GetBowlingType()));
    target = parts.bowlingDirectionPointer->GetCatchPoint(pitch, ballLength, direction);
}

/// The spots are a right-hander's; a left-hander faces them as they are.
void NetPracticeBowlingController::AutoBowl() {
    PitchIndicator& marker = *parts.ballPitchIndicator;
    marker.Enable(true);
    marker.AutoSelectLocation(true);
    // Fetched anew for each ball, since a new profile may have given the bowler another style.
    lastBowling = parts.bowler->GetBowling();
    const PitchTarget& spot = lastBowling->GetRandomPitchTarget();
    Aim(spot.pitch, spot.GetRandomDirection());
    marker.SetLocation(pitch);

    const NoBallRule rule = NoBallRuleOf(lastBowling->GetBowlingType());
    // Only a draw of 0 makes a no-ball, and nothing is drawn when the rule forbids it.
    const bool noBall = rule.allowed && RandomInt(0, rule.chance) == 0;
    BowlingSpeedIndicator& meter = *parts.speedIndicator;
    meter.Show(true);
    if (noBall) {
        // An overstepped ball goes at the full ratio, and the meter is stopped somewhere from the
        // no-ball mark up to 1 to match.
        lastBowling->SetSpeedRatio(1);
        meter.SetAutoMeter(RandomFloat(meter.NoBallValue(), 1));
    } else {
        const float stop = RandomFloat(0, meter.NoBallValue());
        meter.SetAutoMeter(stop);
        // The ratio is the stop as a share of the stretch below the mark, which must be above
        // zero. With a mark of 0.8, a stop at 0.4 gives 0.5.
        lastBowling->SetSpeedRatio(stop / meter.NoBallValue());
    }
    parts.bowler->Bowl(*scene.ball, pitch, target, noBall);
}

// First link of the manual chain: variation, then spot and direction, then meter, then `Bowl`. The
// meter stays hidden until the spot is chosen.
void NetPracticeBowlingController::StartManualBowling() {
    parts.speedIndicator->Show(false);
    lastBowling = parts.bowler->GetBowling();
    parts.bowlingOptionSelector->Offer(lastBowling->GetBowlingOptions(),
                                       [this](DeliveryOption option) { BowlingOptionSelected(option); });
}

void NetPracticeBowlingController::BowlingOptionSelected(DeliveryOption option) {
    // Set before the marker is offered, because the directions offered there are read from this
    // same style.
    lastBowling->SelectBowlingOption(option);
    parts.bowlingOptionSelector->ShowBowlingOptionSelector(false);
    ShowBallPitchIndicator();
}

void NetPracticeBowlingController::ShowBallPitchIndicator() {
    parts.ballPitchIndicator->OfferToThePlayer(lastBowling->GetDirections(),
                                               [this](Vec3 point, PitchDirection direction) {
                                                   ManualBowlingPitchAndDirectionSelected(point, direction);
                                               });
}

void NetPracticeBowlingController::ManualBowlingPitchAndDirectionSelected(Vec3 pitchPoint,
                                                                          PitchDirection direction) {
    // Aimed before the meter starts, since the meter's callback bowls with the stored pitch and
    // target.
    Aim(pitchPoint, direction);
    parts.speedIndicator->Show(true);
    parts.speedIndicator->StartManualMeter([this](float ratio, bool noBall) { BowlingSpeed(ratio, noBall); });
}

// Last link of the manual chain. Here the no-ball comes from where the meter was stopped, not from
// the draw in `AutoBowl`.
void NetPracticeBowlingController::BowlingSpeed(float speedRatio, bool noBall) {
    lastBowling->SetSpeedRatio(speedRatio);
    parts.bowler->Bowl(*scene.ball, pitch, target, noBall);
}

void NetPracticeBowlingController::BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 ballPitch,
                                                                      Ref<CatchPoint> ballTarget,
                                                                      bool /*noball*/,
                                                                      BowlingType bowlingType) {
    // The marker is fixed on the spot before the batting side hears of it. The length stored by
    // `Aim` is added to the report, and the no-ball is left for `BallDelivered` to tell.
    parts.ballPitchIndicator->FixPitchLocation();
    scene.manager->BowlerDecidedBallPitchAndDirection(ball, ballPitch, ballTarget, ballLength, bowlingType);
}

void NetPracticeBowlingController::BallDelivered(Ball& ball, bool noball) {
    parts.speedIndicator->Show(false);
    scene.manager->BallDelivered(ball, noball);
    // Ends the close-up that `StartBowling` switched on.
    parts.bowlerFocusCam->Enable(false);
}

}  // namespace game
