// The batsman's half of a shot: grading the tap, swinging in time for the ball, and finding out at the strike
// frame whether bat met ball.
#include "engine/animation/animator.h"
#include "game/match/play/batting/batsman_shot_animations_xml.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/shot_outcome.h"
#include "game/match/play/core/timing_bar.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batsman_mind.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/bowling_attack.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// Squared: the bat's reach at the strike frame, how near the grab point a flight is followed to, and how
/// near the ball comes before he decides to leave it.
constexpr float GRAB_SQR_RANGE = 150;
constexpr float PREDICTION_SQR_RANGE = 1000;
constexpr float WELL_LEFT_SQR_RANGE = 1000;

constexpr float LEAVE_FADE_TIME = 0.25f;

/// The furthest in front of him that he meets a ball. A flight can be timed only to a point beyond its
/// bounce, and a yorker pitches not much further out.
constexpr float FURTHEST_GRAB = 5;

}  // namespace

void Batsman::LoadShots() {
    const auto table = BatsmanShotAnimationsXML::ShotDetails::Load();
    if (!table) return;
    for (const auto& row : table->shots) {
        shotTimings.emplace(row.animation_name, row.shot_frame_time);
        const std::optional<PlayType> playType = PlayTypeNamed(row.animation_name);
        if (!playType) continue;
        Vec3 grabPoint = Figure::StrikeOf(row.animation_name).point;
        grabPoint.z = std::min(grabPoint.z, FURTHEST_GRAB);
        playProperties.emplace(*playType, PlayProperty{*playType, row.animation_name, grabPoint});
    }
}

const Batsman::PlayProperty* Batsman::GetPlayProperty(PlayType playType) const {
    const auto found = playProperties.find(playType);
    return found == playProperties.end() ? nullptr : &found->second;
}

float Batsman::GetInfluencedGrabRange(const PlayProperty& shot) {
    constexpr float DEFENCE_SQR_RANGE = 50;
    switch (shot.playType) {
        case PlayType::Loft_BackFootDefence:
        case PlayType::Loft_FrontFootDefence:
        case PlayType::Stroke_BackFootDefence:
        case PlayType::Stroke_FrontFootDefence: return DEFENCE_SQR_RANGE;
        default: return GRAB_SQR_RANGE;
    }
}

bool Batsman::IsWithinRange(Vec3 a, Vec3 b, float sqrRange) {
    return SqrDistance(a, b) < std::max(sqrRange, GRAB_SQR_RANGE);
}

Vec3 Batsman::GrabPoint(const PlayProperty& shot) const {
    return node->TransformPoint(shot.grabPoint);
}

void Batsman::SetBatsmenPowerBasedOnBowlerPower(const Player& bowler) {
    batsmanPowerAgainstBowler = 1 - Utility::getComparisionValueBetweenBatsmenAndBowler(bowler, profile);
}

void Batsman::BallDelivered() {
    thisBall.isBallDelivered = true;
    thisBall.ballDeliveryTime = Time::Now();
    Move(SwipeTouch::End);
}

/// The store's settings may move the bands at any time, even in the middle of a match.
ActionTime Batsman::GetActionTime(std::optional<Vec3> grabPoint) {
    const MatchTimingFactor& remote = UserDeckManager::Instance->storeCardData.matchTimingFactor;
    thresholds = {remote.mediumTiming, remote.hardTiming, remote.veryHardTiming};
    if (const auto band = BandFor(batsmanPowerAgainstBowler, thresholds)) {
        windows = band->windows;
        scene.timingBar->SetVariableTimeFactorBasedOnBatsmanPower(band->barScale);
    }
    const float ballZ = scene.ball->Position().z;
    if (grabPoint && ballZ >= grabPoint->z) return ActionTime::TooLate;
    return GradeTiming(scene.battingSide->GetPitchTargetPos().z - ballZ, windows);
}

void Batsman::PlayShot(PlayType playType, float shotAngle) {
    if (!thisBall.isBallDelivered || !MayLeaveBall()) return;
    thisBall.ballPlayed = true;
    const PlayProperty* shot = GetPlayProperty(playType);
    if (!shot) return;

    const Vec3 grabPoint = GrabPoint(*shot);
    selectedShot = {playType, shotAngle, GetActionTime(grabPoint), grabPoint};
    lastPlayedAnimFrameTime = shotTimings.at(shot->animation);
    // The strike frame may come a frame after the ball; his body must not take it first.
    EnableHitDetectors(false);
    StartRoutine(Swing(*shot));
}

Routine Batsman::Swing(PlayProperty shot) {
    const FlightPrediction arrival =
        scene.ball->GetBallTargetPosition(selectedShot.hitPosition, PREDICTION_SQR_RANGE);
    const SwingStart start =
        FitSwing(arrival.time - (Time::Now() - thisBall.ballDeliveryTime), lastPlayedAnimFrameTime);
    if (start.delay > 0) co_await Seconds(start.delay);

    selectedShot.animationSpeed = animator->speed;
    animator->speed = start.speed;
    animator->Play(shot.animation);
    // He goes after a ball that he has read. One that he has not passes the bat where the clip swings it.
    if (IsWrongDirection(selectedShot.shotAngle, scene.bowlingAttack->Pitch().x)) co_return;
    if (SqrDistance(arrival.position, selectedShot.hitPosition) >= GRAB_SQR_RANGE) co_return;
    selectedShot.hitPosition = arrival.position;
    figure->ReachFor(arrival.position);
}

void Batsman::BattingAnimationTrigger(const std::string& animationName) {
    if (isNonStriker || !thisBall.ballPlayed) return;
    animator->speed = 1;
    const Ball& ball = *scene.ball;
    const float range = mind->IsAutoPlay() ? aiGrabRange : GRAB_SQR_RANGE;
    if (!ball.IsHolded() && IsWithinRange(figure->BatHitPoint(), ball.Position(), range)) {
        scene.battingSide->Strike(*this, selectedShot.hitPosition, selectedShot.actionTime,
                                  selectedShot.playType, selectedShot.shotAngle, animationName);
    } else {
        scene.battingSide->BallMissed();
    }
}

bool Batsman::MayLeaveBall() const {
    return IsStriker() && !thisBall.ballPlayed && !thisBall.ballLeft;
}

void Batsman::LeaveBallWhenNear() {
    const Vec3 feet = node->Position();
    if (SqrDistance(WithY(scene.ball->Position(), feet.y), feet) <= WELL_LEFT_SQR_RANGE)
        LeaveBall(LEAVE_FADE_TIME);
}

void Batsman::BallFaced() {
    EnableHitDetectors(false);
    if (MayLeaveBall()) LeaveBall(0);
}

void Batsman::LeaveBall(float fadeTime) {
    thisBall.ballLeft = true;
    animator->CrossFade(clips.wellLeftAnimationStr, fadeTime);
    scene.battingSide->BallLeft();
}

}  // namespace game
