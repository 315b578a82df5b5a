/*
 * Drives one member of the fielding side, who may be bowler, keeper or infielder, through a ball
 * and through cut scenes. Ready puts him in place before the ball, BallPlayed sends him into his
 * first reaction, and Reset or StumpHit brings him back to idle. State changes go through
 * ChangeState, which keeps a short history, while delayed actions run as routines that Ready and
 * Reset stop. TakeStage and LeaveStage borrow him for a scene and put him back where he stood.
 */
#include "game/fielding/fielder.h"

#include "engine/animation/animator.h"
#include "game/batting/batsman.h"
#include "game/batting/batting_controller.h"
#include "game/data/look_tables.h"
#include "game/data/utility.h"
#include "game/fielding/fielder_controller.h"
#include "game/match/ball.h"
#include "game/match/stump_controller.h"
#include "game/match/world.h"
#include "game/presentation/cameras/fielder_body_camera.h"
#include "game/presentation/figure.h"

namespace game {
namespace {

/// For a right-hander, a little to his off side. Even to spin he keeps behind the duel's camera.
constexpr Vec3 KEEPER_TO_PACE{-2.5f, 0, 150};
constexpr Vec3 KEEPER_TO_SPIN{-2, 0, 132};
/// To pace he waves the bowler in on one ball in so many.
constexpr int WAVE_ONE_IN = 3;

/// Chest high, at arm's length.
constexpr Vec3 THROW_TARGET{0, 10, 3};
// Blend time in seconds for the clips that fade in; those started with Play cut in at once.
constexpr float SETTLE_TIME = 0.3f;
constexpr float THROW_UP_HEIGHT = 40;
constexpr float THROW_UP_TIME = 0.8f;

}  // namespace

Fielder::Fielder(PlayerType kind)
    : player(kind),
      fieldPos(IsBowler()   ? FieldPosition::Bowler
               : IsKeeper() ? FieldPosition::Keeper
                            : FieldPosition::Infield) {}

void Fielder::OnBind() {
    figure = node->Require<Figure>();
    animator = figure->animator;
    bodyCamera = FielderBodyCamera::Create(node);
}

Ref<Node> Fielder::LookTarget() const {
    return figure->Head();
}

Vec3 Fielder::GetBallThrowTarget() const {
    return node->TransformPoint(THROW_TARGET);
}

void Fielder::SetProfile(const Player& profile) {
    // ChooseTeam dresses him from the stored profile, so it has to be stored first.
    playerProfile = profile;
    node->name = profile.name;
    DecideOnFakeShadow();
    ChooseTeam();
}

void Fielder::ChooseTeam() {
    figure->DressAsOpponentFielder(playerProfile);
}

void Fielder::SetProfileAndCostume(const Player& profile) {
    SetProfile(profile);
    // SetProfile has already put him in an opponent's kit, and this replaces it. The path is
    // folder, team id, slash and costume name; false asks for the right-handed costume whatever
    // his batting hand.
    figure->WearCostume(GameData::CostumeFolder(profile.teamType) + profile.teamId + "/" +
                        GameData::CostumeName(profile.teamType, false));
}

void Fielder::DecideOnFakeShadow() {
    figure->DecideOnFakeShadow();
}

void Fielder::Face(Vec3 point, float share) {
    const Vec3 feet = node->Position();
    // The target is brought to the height of his feet so that he turns without leaning. A share of
    // 1 turns him fully, a smaller one part of the way.
    node->SetRotation(Slerp(node->Rotation(), LookRotation(WithY(point, feet.y) - feet), share));
}

void Fielder::TakePosition(const FieldingPosition& place, bool isLeftHandStriker) {
    fieldPos = place.fieldPos;
    fieldingAngle = place.angle;
    // Places are laid out for a right-hander and mirrored across the pitch for a left-hander: x =
    // 30 becomes -30. The result is kept, so ReturnToPosition can use it again for later balls.
    initPosition = place.position * Vec3(isLeftHandStriker ? -1 : 1, 1, 1);
    ReturnToPosition();
}

void Fielder::ReturnToPosition() {
    node->SetPosition(initPosition);
    Face(world::STRIKER);
    ChangeState(State::Fielding);
    animator->Play(IsInField() ? "field_ready" : "idle");
}

void Fielder::ChangeState(State state) {
    // Asking for the current state changes nothing, so the history gets no entry for it.
    if (state == currentState) return;
    // The oldest entry falls off the end and the state being left goes in front: from Idle to
    // Bowling, a history of Fielding, Idle becomes Idle, Fielding.
    std::shift_right(pastStates.begin(), pastStates.end(), 1);
    pastStates.front() = std::exchange(currentState, state);
}

void Fielder::Ready() {
    FielderBodyCamera::isCamActive = false;
    ballFaced = false;
    fielderWaitingToStumpHit = false;
    isGiveUpTriggered = false;
    DecideOnFakeShadow();
    // Stopped before he is placed, so that a throw or run-out left from the last ball can't act on
    // him in this one.
    StopFielderCoroutines();
    if (IsKeeper()) {
        ReadyToKeep();
    } else if (IsBowler()) {
        scene.stumpController->SetStumpGaurd(StumpLocation::Lower, nullptr);
        ChangeState(State::Bowling);
    } else {
        ReturnToPosition();
    }
}

void Fielder::ReadyToKeep() {
    const bool isSpin = scene.fielderController->IsSpinBowling();
    // Flips x for a left-hander, so the keeper's -2.5 to pace becomes 2.5.
    const float offSide = scene.battingController->GetStriker()->IsLeftHand() ? -1 : 1;
    node->SetPose((isSpin ? KEEPER_TO_SPIN : KEEPER_TO_PACE) * Vec3(offSide, 1, 1),
                  {0, world::STRIKER_YAW, 0});
    // To spin he stands guard over the stumps; to pace the guard is cleared, which also undoes one
    // set for an earlier spin ball.
    scene.stumpController->SetStumpGaurd(StumpLocation::Upper, isSpin ? this : nullptr);
    fielderWaitingToStumpHit = isSpin;
    animator->Play(isSpin                                ? "keeper_slow_ready"
                   : Utility::Probablity(0, WAVE_ONE_IN) ? "keeper_fast_wave_ready"
                                                         : "keeper_fast_ready");
}

// The bowler counts as a fielder from here on. A keeper up to spin waits at the stumps, while one
// standing back to pace starts his run.
void Fielder::BallPlayed() {
    if (!IsKeeper()) {
        ChangeState(State::Fielding);
    } else if (scene.fielderController->IsSpinBowling()) {
        ChangeState(State::WaitToStumpHit);
    } else {
        MoveToStump();
    }
}

/// Only the clip: nothing carries him there.
void Fielder::MoveToStump() {
    animator->CrossFade("run", SETTLE_TIME);
    stumpHitLocation =
        scene.stumpController->GetStumpHitPosition(IsKeeper() ? StumpLocation::Upper : StumpLocation::Lower);
    ChangeState(State::MoveToStump);
}

/// The bowler's own clips see him through to his mark.
void Fielder::Stand() {
    if (!IsBowler()) animator->CrossFade("idle", SETTLE_TIME);
    ChangeState(State::Idle);
}

void Fielder::Reset() {
    // This comes before the bowler's early return, so his routines are stopped as well, though his
    // clip and state are left alone.
    StopFielderCoroutines();
    if (IsBowler()) return;
    ChangeState(State::Idle);
    animator->Play("idle");
}

void Fielder::StumpHit() {
    animator->Play("idle");
    ChangeState(State::Idle);
}

void Fielder::Appeal(Vec3 target) {
    Watch(target);
    animator->Play(IsKeeper() ? "appeal_both_arms" : "appeal");
}

bool Fielder::IsChasingBall() const {
    // A new state in which he goes after the ball must be listed here, or the default reports that
    // he is not chasing.
    switch (currentState) {
        case State::InFieldTakeDown:
        case State::MoveTowardsBallPath:
        case State::MoveTowardsBall:
        case State::MoveToBallCatchPoint:
        case State::AcquireTarget:
        case State::CatchOrSaveBall: return true;
        default: return false;
    }
}

void Fielder::ReactionThrowUpBall(float waitTime) {
    // Two of these routines at once would both move the ball, so the earlier one is stopped first.
    throwing.Stop();
    throwing = StartRoutine(ThrowUpBall(waitTime));
}

Routine Fielder::ThrowUpBall(float waitTime) {
    // He goes idle before the wait, so he no longer counts as chasing during it.
    ChangeState(State::Idle);
    co_await Seconds(waitTime);
    HoldBall();
    animator->Play("throw_up_ball", 0);
    // The ball leaves his hand at the frame marked in the clip. The clip is read after Play has
    // started it, and it must carry an event of this name.
    co_await Seconds(animator->Clip()->FindEvent("ThrowAnimationClipFrame")->time);
    Ball& ball = *scene.ball;
    // Freed from the hand first, so that it no longer follows the arm, then started from the right
    // hand towards a point 40 above his own position, to be reached in 0.8 seconds.
    ball.node->SetParent(scene.gameScene);
    ball.SetPosition(figure->RightHand()->Position());
    ball.SetDestination(node->Position() + node->Up() * THROW_UP_HEIGHT, THROW_UP_TIME);
    ball.Reset();
    ball.Throw(PlayerType::Fielder);
}

void Fielder::GiveUp() {
    if (!IsBowler()) animator->CrossFade("give_up", SETTLE_TIME);
}

void Fielder::Watch(Vec3 point) {
    Face(point);
    ChangeState(State::IdleWatchTarget);
}

void Fielder::UmpireDecision(bool isOut) {
    // When the batsman is not out he turns to the ball; when he is out he keeps facing as he was.
    if (!isOut) Face(scene.ball->Position());
    ChangeState(State::Idle);
}

void Fielder::StopFielderCoroutines() {
    // A new routine kept in a member has to be stopped here too, or it would run on into the next
    // ball.
    runOut.Stop();
    throwing.Stop();
    stumpHit.Stop();
}

void Fielder::TakeStage(std::string_view clip) {
    // Only the first call of a scene saves his pose. A second clip would otherwise save his place
    // on the stage, and LeaveStage would leave him there.
    if (!beforeCutScene) beforeCutScene = {node->Position(), node->Rotation()};
    ChangeState(State::Idle);
    // This puts him at his parent's origin, so a scene that wants him on a mark must attach him to
    // it beforehand.
    node->SetLocalPosition(Vec3(0));
    node->SetLocalRotation(NO_ROTATION);
    animator->Play(clip);
}

void Fielder::LeaveStage() {
    if (!beforeCutScene) return;
    node->SetPosition(beforeCutScene->position);
    node->SetRotation(beforeCutScene->rotation);
    // Clearing the saved pose lets the next scene store a new one and turns a second LeaveStage
    // into a no-op.
    beforeCutScene.reset();
    animator->Play("idle");
}

void Fielder::StartDRS() {
    TakeStage("talk");
}

void Fielder::AppealDRS() {
    // Unlike Appeal, this neither turns him nor changes his state, so he keeps the pose the stage
    // gave him.
    animator->Play(IsKeeper() ? "appeal_both_arms" : "appeal");
}

}  // namespace game
