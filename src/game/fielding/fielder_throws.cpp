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
constexpr float LONGEST_HOLD = 0.35f;
constexpr float TURN_SPEED = 10;

struct ThrowBand {
    float below;
    float seconds;
};

constexpr ThrowBand THROW_BANDS[] = {{150, 0.5f}, {300, 1.5f}, {500, 2.25f}};
constexpr float LONGEST_THROW_TIME = 3;

}  // namespace

float ThrowTime(float distance) {
    for (const ThrowBand& band : THROW_BANDS) {
        if (distance < band.below) return band.seconds;
    }
    return LONGEST_THROW_TIME;
}

void Fielder::HoldBall() {
    Ball& ball = *scene.ball;
    ball.Hold();
    ball.RemoveAllDestinations();
    ball.node->SetParent(figure->RightHand());
    ball.node->SetLocalPosition(Vec3(0));
}

bool Fielder::IsSettled(StumpLocation end) const {
    const BattingController& batting = *scene.battingController;
    return batting.BatsmanInsideCrease(end) &&
           Time::Now() - batting.BatsmanCreaseEnterTime(end) > MAX_BATSMAN_CREASE_REACH_TIME;
}

void Fielder::WaitToRunOut(bool enableOverThrow) {
    runOut.Stop();
    runOut = StartRoutine(DoRunOut(enableOverThrow));
}

Routine Fielder::DoRunOut(bool enableOverThrow) {
    const float latest = Time::Now() + LONGEST_HOLD;
    co_await Until([this, latest] {
        return Time::Now() > latest || !IsSettled(StumpLocation::Upper) || !IsSettled(StumpLocation::Lower);
    });
    FielderThrowBallToStump(enableOverThrow);
}

void Fielder::FielderThrowBallToStump(bool enableOverthrow) {
    const Vec3 target =
        scene.stumpController->GetStumpTarget(StumpLocation::Lower, node->Position(), enableOverthrow);
    ThrowToTarget(target);
    scene.fielderController->HandleOverThrow(target, *this);
}

void Fielder::ThrowToTarget(Vec3 target) {
    throwing.Stop();
    throwing = StartRoutine(Throw(target));
}

Routine Fielder::Throw(Vec3 target) {
    ChangeState(State::Idle);
    HoldBall();
    animator->Play(IsInField() ? "throw_short" : "throw_long", 0);
    if (!IsInField() && RandomInt(0, 10) <= 4) {
        bodyCamera->SetPosition(FielderBodyCamera::CamPosition::back_close, THROW_CLOSE_UP_FOV, false);
    }
    const float releaseTime = animator->Clip()->FindEvent("ThrowAnimationClipFrame")->time;
    for (const float end = Time::Now() + releaseTime; Time::Now() < end; co_await NextFrame()) {
        Face(target, TURN_SPEED * Time::Delta());
    }
    Face(target);

    BallPath& path = scene.fielderController->bpThrow;
    path.GetLastWaypointTarget().reachTime = ThrowTime(glm::distance(node->Position(), target));
    path.SetLastWaypoint(target);
    Ball& ball = *scene.ball;
    ball.node->SetParent(scene.gameScene);
    ball.EnableTrail(true);
    ball.FollowBallPath(path, PlayerType::Fielder, figure->RightHand()->Position(), false);
}

void Fielder::CheckRunOut() {
    if (IsBowler() && !scene.battingController->BatsmanInsideCrease(StumpLocation::Lower)) {
        ChangeState(State::DoStumpHit);
        ThrowToTarget(scene.stumpController->LowerStump().BallHitTargetPosition());
    } else if (IsBowler() || IsKeeper()) {
        Stand();
    }
}

}  // namespace game
