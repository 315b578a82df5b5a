// A fielder with the ball in his hand: waiting for a run-out chance, and throwing at the stumps.
#include "engine/animation/animator.h"
#include "game/batting/batting_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_controller.h"
#include "game/match/ball.h"
#include "game/match/stump_controller.h"
#include "game/presentation/cameras/fielder_body_camera.h"
#include "game/presentation/figure.h"

namespace game {
namespace {

constexpr float THROW_CLOSE_UP_FOV = 65;
/// A batsman who has been in his ground for longer than this is not about to run.
constexpr float MAX_BATSMAN_CREASE_REACH_TIME = 0.5f;
// Seconds after which the ball is thrown even if both batsmen stay settled.
constexpr float LONGEST_HOLD = 0.35f;
constexpr float TURN_SPEED = 10;

// A table of these must rise in `below`, because the first band that fits is taken. The bound
// itself falls in the next band.
struct ThrowBand {
    float below;
    float seconds;
};

constexpr ThrowBand THROW_BANDS[] = {{150, 0.5f}, {300, 1.5f}, {500, 2.25f}};
constexpr float LONGEST_THROW_TIME = 3;
constexpr ThrowBand QUICK_THROW_BANDS[] = {{150, 0.5f}, {400, 1.5f}};
constexpr float LONGEST_QUICK_THROW_TIME = 3.5f;

}  // namespace

// A distance of 149 gives 0.5 s, 150 gives 1.5 s, and anything from 500 up gives 3 s.
float ThrowTime(float distance) {
    for (const ThrowBand& band : THROW_BANDS) {
        if (distance < band.below) return band.seconds;
    }
    return LONGEST_THROW_TIME;
}

float ThrowTimeWithoutAnim(float distance) {
    for (const ThrowBand& band : QUICK_THROW_BANDS) {
        if (distance < band.below) return band.seconds;
    }
    return LONGEST_QUICK_THROW_TIME;
}

// The ball is parented before its local position is cleared, since that zero is measured from the
// hand and would otherwise mean another place.
void Fielder::HoldBall() {
    Ball& ball = *scene.ball;
    ball.Hold();
    ball.RemoveAllDestinations();
    ball.node->SetParent(figure->RightHand());
    ball.node->SetLocalPosition(Vec3(0));
}

// Being in is not enough: a batsman who got in 0.3 s ago still counts as unsettled, and one in for
// 0.6 s is settled.
bool Fielder::IsSettled(StumpLocation end) const {
    const BattingController& batting = *scene.battingController;
    return batting.BatsmanInsideCrease(end) &&
           Time::Now() - batting.BatsmanCreaseEnterTime(end) > MAX_BATSMAN_CREASE_REACH_TIME;
}

// An earlier wait is stopped first, or both would end in a throw.
void Fielder::WaitToRunOut(bool enableOverThrow) {
    runOut.Stop();
    runOut = StartRoutine(DoRunOut(enableOverThrow));
}

// Throws as soon as either end is unsettled, which may be at once, and after 0.35 s at the latest.
Routine Fielder::DoRunOut(bool enableOverThrow) {
    const float latest = Time::Now() + LONGEST_HOLD;
    co_await Until([this, latest] {
        return Time::Now() > latest || !IsSettled(StumpLocation::Upper) || !IsSettled(StumpLocation::Lower);
    });
    FielderThrowBallToStump(enableOverThrow);
}

// The target is fetched once and handed to both the throw and the overthrow handling, so the two
// work with the same point.
void Fielder::FielderThrowBallToStump(bool enableOverthrow) {
    const Vec3 target =
        scene.stumpController->GetStumpTarget(StumpLocation::Lower, node->Position(), enableOverthrow);
    ThrowToTarget(target);
    scene.fielderController->HandleOverThrow(target, *this);
    scene.battingController->BallThrownToStump();
}

// Shares its handle with ThrowWithoutAnim, so a new throw of either kind cancels one still waiting
// to release the ball.
void Fielder::ThrowToTarget(Vec3 target) {
    throwing.Stop();
    throwing = StartRoutine(Throw(target));
}

Routine Fielder::Throw(Vec3 target) {
    ChangeState(State::Idle);
    HoldBall();
    // IsInField is true for every place but the outfield, so slips, bowler and keeper use the
    // short throw too.
    animator->Play(IsInField() ? "throw_short" : "throw_long", 0);
    if (!IsInField() && RandomInt(0, 10) <= 4) {
        bodyCamera->SetPosition(FielderBodyCamera::CamPosition::back_close, THROW_CLOSE_UP_FOV, false);
    }
    // Both throw clips need this event: its time is the moment when the ball leaves the hand.
    const float releaseTime = animator->Clip()->FindEvent("ThrowAnimationClipFrame")->time;
    for (const float end = Time::Now() + releaseTime; Time::Now() < end; co_await NextFrame()) {
        Face(target, TURN_SPEED * Time::Delta());
    }
    // The eased turn above may not be complete by the release, so the full share finishes it
    // before the ball goes.
    Face(target);
    Release(target, ThrowTime(glm::distance(node->Position(), target)));
}

void Fielder::ThrowWithoutAnim(Vec3 target) {
    throwing.Stop();
    throwing = StartRoutine(ThrowAtOnce(target));
}

Routine Fielder::ThrowAtOnce(Vec3 target) {
    co_await NextFrame();
    HoldBall();
    Release(target, ThrowTimeWithoutAnim(glm::distance(node->Position(), target)));
}

/// The ball leaves his right hand along the side's one throw path.
void Fielder::Release(Vec3 target, float reachTime) {
    // A reference, so each throw overwrites the last waypoint of the path that the whole side
    // shares.
    BallPath& path = scene.fielderController->bpThrow;
    path.GetLastWaypointTarget().reachTime = reachTime;
    path.GetLastWaypointTarget().speed = 1;
    path.SetLastWaypoint(target);
    Ball& ball = *scene.ball;
    // Taken off the hand first, or the ball would go on moving with the arm while it follows the
    // path.
    ball.node->SetParent(scene.gameScene);
    ball.Reset();
    ball.EnableTrail(true);
    ball.FollowBallPath(path, PlayerType::Fielder, figure->RightHand()->Position(), false);
}

Vec3 Fielder::GetFielderThrowTargetPosition() const {
    // The range runs through 0, hence the `or`: 300 and 100 give the upper stumps, while 130 to
    // just under 270 give the lower.
    const bool towardsStriker = fieldingAngle >= 270 || fieldingAngle < 130;
    return scene.stumpController->GetStumpHitPosition(towardsStriker ? StumpLocation::Upper
                                                                     : StumpLocation::Lower);
}

void Fielder::CheckStumpHit() {
    if (IsKeeper()) return;
    stumpHit.Stop();
    stumpHit = StartRoutine(DoStumpHit());
}

/// Nobody in this game waits at the stumps to break them, so the bowler has the ball thrown at his own.
Routine Fielder::DoStumpHit() {
    if (!IsBowler()) co_return;
    // Unlike DoRunOut this has no time limit, so the bowler holds on for as long as the batsman
    // stays settled.
    co_await Until([this] { return !IsSettled(StumpLocation::Lower); });
    ThrowToTarget(scene.stumpController->LowerStump().BallHitTargetPosition());
}

// Only a bowler whose end is open throws. With the batsman in, he stands, as the keeper does in
// either case; any other fielder is left as he was.
void Fielder::CheckRunOut() {
    if (IsBowler() && !scene.battingController->BatsmanInsideCrease(StumpLocation::Lower)) {
        ChangeState(State::DoStumpHit);
        ThrowToTarget(scene.stumpController->LowerStump().BallHitTargetPosition());
    } else if (IsBowler() || IsKeeper()) {
        Stand();
    }
}

}  // namespace game
