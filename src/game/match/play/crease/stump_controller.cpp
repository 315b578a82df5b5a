/*
 * Owns both sets of stumps and the two detectors behind the striker, and passes what they notice
 * on to the match. Create wires the events, Ready puts the set back before a ball, BallDelivered
 * switches the ball detector on, and BallPlayed or the detector's own events switch it off again.
 * The rest answers questions about throws, stump hits and LBW from the current shot, striker and
 * bowling.
 */
#include "game/match/play/crease/stump_controller.h"

#include "game/match/play/core/ball.h"
#include "game/match/play/core/detectors.h"
#include "game/match/play/core/world.h"
#include "game/match/play/crease/strike_controller.h"
#include "game/match/play/officials/duel_host.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/bowling_attack.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/scoring/lbw_detector.h"
#include "game/player/platform/my_plugin_manager.h"

namespace game {
namespace {

// A squared distance in world units: its root is about 224, or 22.4 m.
constexpr float THROWER_MEDIUM_TO_STUMP_SQR_RANGE = 50000;

/// Both detectors begin behind the striker's body, so that the bat and the pads meet the ball first.
constexpr Vec3 DETECTOR_PLACE{0, 0, 100};
/// In the detector's own axes, which face the bowler: a right-hander reaches further on the off side.
constexpr BoxShape WITHIN_REACH{{22, 44, 8}, {2, 18, 0}};
constexpr BoxShape WIDE_ON_THE_LEFT{{60, 44, 8}, {-36, 18, 0}};
constexpr BoxShape WIDE_ON_THE_RIGHT{{60, 44, 8}, {36, 18, 0}};

// Reach to each side of the middle stump, so the band is 7 wide against stumps of 2.3.
constexpr float STUMP_BALL_WIDTH = 3.5f;
constexpr float STUMP_BALL_HEIGHT = 8.5f;

Ref<Node> AddVolume(Node& parent, std::string name, std::initializer_list<BoxShape> boxes) {
    const Ref<Node> volume = parent.AddChild(std::move(name), DETECTOR_PLACE);
    // Half a turn makes the volume face the bowler, so its own +x is the world's -x. All boxes sit
    // on the one node that carries the detector.
    volume->SetLocalRotation(Euler(0, world::STRIKER_YAW, 0));
    for (const BoxShape& box : boxes) volume->Add<Trigger>(box)->layerMask = LayerMask(Ball::LAYER);
    return volume;
}

}  // namespace

Ref<StumpController> StumpController::Create(Ref<Node> parent, Ref<Ball> ball) {
    const Ref<Node> node = parent->AddChild("Stumps");
    StumpController* self = node->Add<StumpController>().Get();
    self->upperStump = Stump::Create(node, StumpLocation::Upper);
    self->lowerStump = Stump::Create(node, StumpLocation::Lower);
    self->upperStump->hit.Add(self, &StumpController::StumpHit);
    self->lowerStump->hit.Add(self, &StumpController::StumpHit);

    self->wideDetector =
        AddVolume(*node, "WideDetector", {WIDE_ON_THE_LEFT, WIDE_ON_THE_RIGHT})->Add<Widedetector>();
    self->ballDetector = AddVolume(*node, "BallDetector", {WITHIN_REACH})->Add<BallDetector>(ball);
    self->ballDetector->Enable(false);
    self->ballDetector->detected.Add(self, [self](Ball&) {
        // Switched off before the match is told, so whatever BallReached starts finds the detector
        // already off; passed does the same.
        self->ballDetector->Enable(false);
        self->scene.match->BallReached();
    });
    self->ballDetector->passed.Add(self, [self](Ball&) {
        self->ballDetector->Enable(false);
        self->scene.match->BallOutOfPitch();
    });
    return self;
}

void StumpController::Ready() {
    stumpHit = false;
    ballDetector->Reset();
    ballDetector->Enable(false);
    wideDetector->Reset();
    for (Stump* stump : {&UpperStump(), &LowerStump()}) {
        stump->Enable(true);
        // Needed for every ball, because a stump's hit fires once until its next reset.
        stump->Reset();
    }
    isBowled = false;
}

void StumpController::EnableStump(StumpLocation location, bool show, bool trigger) {
    if (location != StumpLocation::Upper && location != StumpLocation::Lower) return;
    Stump& stump = StumpAt(location);
    stump.Enable(show);
    stump.EnableCollider(trigger);
}

void StumpController::BatsmanSide(bool isRightHand) {
    ballDetector->Turn(isRightHand);
}

void StumpController::BallDelivered() {
    ballDetector->Enable(true);
}

void StumpController::BallPlayed() {
    ballDetector->Enable(false);
}

void StumpController::StumpHit(Stump& stump, Ball& ball) {
    // The hit's details are stored before the match is told, so that it can read them. The match
    // in turn comes before PlaySpecialBallpath, which replaces the current path of the shot with
    // the deflection.
    stumpHit = true;
    hittedStump = stump.Location();
    ballStumpHitPosition = ball.Position();
    if (hittedStump == StumpLocation::Upper) isBowled = false;
    scene.match->StumpHit(stump, ball);

    // The rest is seen whatever the hit turns out to mean.
    scene.strikeController->PlaySpecialBallpath(ball, BallPath::BallpathType::Bowled, ballStumpHitPosition);
    MyPluginManager::instance->VibrateDevice();
    scene.battingSide->CutSceneStrikerOut();
    scene.duel->ShowOppoAndPlayerCards(false);
}

std::optional<Vec3> StumpController::GetWideDetectorCollisionPos() const {
    return wideDetector->GetCollisionPos();
}

Vec3 StumpController::GetStumpTarget(StumpLocation location, Vec3 thrower, bool enableOverthrow) const {
    const Stump& stump = StumpAt(location);
    // With overthrow enabled, a thrower 300 units off gives 90000, above the limit, and throws
    // wild; from 200 it is 40000, and the ball goes to the fielder guarding the stumps or, with
    // none there, to the stumps.
    if (enableOverthrow &&
        SqrDistance(thrower, stump.BallHitTargetPosition()) > THROWER_MEDIUM_TO_STUMP_SQR_RANGE)
        return stump.RandomTarget();
    const Ref<Fielder>& guard = location == StumpLocation::Upper ? upperStumpGaurd : lowerStumpGaurd;
    return guard ? guard->GetBallThrowTarget() : stump.BallHitTargetPosition();
}

Vec3 StumpController::GetStumpHitPosition(StumpLocation location) const {
    // Angles between 180 and 360 lie on the -x side of the striker and take the right-hand
    // position; exactly 180, and the 0 that stands before any path is chosen, take the left.
    const float angle = scene.strikeController->GetCurrentBallpathAngle();
    return angle > 180 && angle < 360 ? StumpAt(location).StumpRightHitPosition()
                                      : StumpAt(location).StumpLeftHitPosition();
}

Vec3 StumpController::GetStumpHitPosition(StumpLocation location, Vec3 ball) {
    // This overload goes by the ball's own place instead of the shot's angle, and also stores the
    // side.
    ballHitDirectionLeft = IsLeftSide(ball);
    return ballHitDirectionLeft ? StumpAt(location).StumpRightHitPosition()
                                : StumpAt(location).StumpLeftHitPosition();
}

bool StumpController::IsRightBall(Vec3 pitch, Vec3 target) const {
    return ballDetector->IsRightBall(pitch, target);
}

bool StumpController::IsStumpBall(Vec3 target, Vec3 middleStump) const {
    return !scene.bowlingAttack->IsBouncerBall() && std::abs(target.x - middleStump.x) < STUMP_BALL_WIDTH &&
           target.y < STUMP_BALL_HEIGHT;
}

/// All three are asked every time.
bool StumpController::IsPosibilyLBW(const Ball& ball, bool isUmpire) const {
    const bool pitchedInLine = IsPositionWithinLegStump(scene.bowlingAttack->Pitch());
    const bool struckInLine = IsPositionInLine(scene.battingSide->BallImpactPoint());
    const bool wouldHit = LBWDetector::IsBallWithinStumpRange(ball, isUmpire);
    return pitchedInLine && struckInLine && wouldHit;
}

bool StumpController::IsPositionInLine(Vec3 position) {
    return LBWDetector::IsPositionInLine(position);
}

bool StumpController::IsPositionWithinLegStump(Vec3 position) const {
    return LBWDetector::IsPositionWithinLegStump(position, scene.battingSide->GetStriker()->IsLeftHand());
}

void StumpController::LBWReplay(bool replaying) {
    for (Stump* stump : {&UpperStump(), &LowerStump()}) {
        stump->Enable(true);
        stump->Reset();
        // Colliders are off during the replay so that the replayed ball cannot set off hit again;
        // calling with false stands both sets up with them on.
        stump->EnableCollider(!replaying);
    }
    // Must follow the loop, which has just enabled both sets.
    LowerStump().Enable(!replaying);
    ballDetector->Enable(!replaying);
}

}  // namespace game
