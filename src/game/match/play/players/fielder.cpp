/*
 * Keeps a fielder's place, state and clip in step through a ball, and lends the same body to
 * cutscenes and reviews. Ready() wipes what the last ball left and sets him by his role,
 * BallPlayed() sends him into his part, and frame events of his clips call back into him. The
 * resting, cutscene and review poses are saved apart, so one does not overwrite another. The
 * bowler is often passed over where a clip would be played, because Bowler plays his bowling clips
 * on the same animator.
 */
#include "game/match/play/players/fielder.h"
#include "game/match/play/fielding/throw_close_up.h"

#include "engine/animation/animator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/world.h"
#include "game/match/play/fielding/head.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/bowling_attack.h"
#include "game/match/play/players/fielder_animator.h"
#include "game/match/play/players/fielders.h"
#include "game/match/play/players/stumps.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// To pace he waves the bowler in on one ball in so many.
constexpr int WAVE_ONE_IN = 3;

/// Chest high, at arm's length.
constexpr Vec3 THROW_TARGET{0, 10, 3};
constexpr float SETTLE_TIME = 0.3f;

}  // namespace

// The bowler and keeper begin in their own positions; the rest count as infielders until
// UpdateFielderPosInfo() places them.
Fielder::Fielder(PlayerType kind)
    : player(kind),
      fieldPos(IsBowler()   ? FieldPosition::Bowler
               : IsKeeper() ? FieldPosition::Keeper
                            : FieldPosition::Infield) {}

void Fielder::OnBind() {
    figure = node->Require<Figure>();
    animator = figure->animator;
    // The maker is optional. Where none is set he gets no close-up camera here.
    if (ThrowCloseUp::make) fielderBodyCamera = ThrowCloseUp::make(node);
    const Ref<FielderAnimator> clips = node->Add<FielderAnimator>();
    clips->Attach(*animator);
    head = figure->Head()->Add<Head>();
    // A child of his node, so the point others throw at moves and turns with him.
    ballThrowTarget = node->AddChild("ballThrowTarget", THROW_TARGET);
    AddStunts();
    AddTakePoints();
    LoadStuntAnimationsXML();
    clips->diveClipFrame.Add(this, &Fielder::DiveAnimationClipFrameCallback);
    clips->clipFrameReached.Add(this, &Fielder::FielderAnimationFrameReachCallback);
    clips->throwClipFrame.Add(this, &Fielder::FielderThrowAnimationFrameReachCallback);
}

Ref<Node> Fielder::SceneMark(std::string_view name) const {
    return scene.fielders->FindMark(name);
}

Ref<Node> Fielder::LookTarget() const {
    return figure->Head();
}

Vec3 Fielder::GetBallThrowTarget() const {
    return ballThrowTarget->Position();
}

void Fielder::SetProfile(const Player& profile) {
    // Stored before the calls below, since ChooseTeam() dresses him from the stored profile.
    playerProfile = profile;
    node->name = profile.name;
    DecideOnFakeShadow();
    ChooseTeam();
    SetNameAndJerseyNum(playerProfile);
}

// Works outside a match too: without an attack the team type is left alone, and without a match he
// wears the opponent's kit.
void Fielder::ChooseTeam() {
    if (scene.bowlingAttack) figure->SetTeamType(scene.bowlingAttack->BowlingTeam().teamType);
    figure->Dress(scene.match ? scene.match->SideKit(TeamRole::Bowling) : Kit::OfOpponent(),
                  Looks::Of(playerProfile));
}

// SetProfile() dresses him for the bowling side first, and the profile's own team is then laid
// over that kit. In the other order ChooseTeam() would undo the costume.
void Fielder::SetProfileAndCostume(const Player& profile) {
    SetProfile(profile);
    Kit kit = figure->CurrentKit();
    kit.team = profile.teamId;
    figure->SetTeamType(profile.teamType);
    figure->Dress(kit, Looks::Of(profile));
    SetNameAndJerseyNum(profile);
}

void Fielder::SetNameAndJerseyNum(const Player& profile) {
    figure->SetNameAndNumber(profile.jerseyName, profile.jerseyNum);
    figure->WearLooks(Looks::Of(profile));
}

void Fielder::DecideOnFakeShadow() {
    figure->DecideOnFakeShadow();
}

// The point is brought to the height of his feet so that he turns without tilting. A share of 1
// turns him fully, 0.5 half of the way.
void Fielder::Face(Vec3 point, float share) {
    const Vec3 feet = node->Position();
    node->SetRotation(Slerp(node->Rotation(), LookRotation(WithY(point, feet.y) - feet), share));
}

void Fielder::TakePosition(const FieldingPosition& place, bool isLeftHandStriker) {
    // Position and infield flag are settled before he is moved, because the move ends in
    // ReturnToPosition(), which picks his first stance by IsInField().
    UpdateFielderPosInfo(place.fieldPos, place.angle);
    isInField = place.fieldPos != FieldPosition::Outfield;
    // Places are laid out for a right-hander and mirrored in x for a left-hander: x 20 becomes
    // -20, while y and z stay.
    TakePosition(place.position * Vec3(isLeftHandStriker ? -1 : 1, 1, 1), true);
}

void Fielder::TakePosition(Vec3 position, bool /*immediate*/) {
    node->SetPosition(GroundLocation(position));
    FieldingLocationChanged();
}

// Makes where he now stands his home. The position is read back after grounding and the rotation
// after he has turned to the striker, and both must be stored before ReturnToPosition() uses them.
void Fielder::FieldingLocationChanged() {
    initPosition = node->Position();
    Face(strikerPlace);
    initRotation = node->Rotation();
    ReturnToPosition();
}

void Fielder::UpdateFielderPosInfo(FieldPosition pos, float angle) {
    fieldPos = pos;
    fieldingAngle = angle;
}

/// His clip is left as it is, but for the stance a fielder takes when he first comes on.
void Fielder::ReturnToPosition() {
    node->SetPosition(initPosition);
    node->SetRotation(initRotation);
    ChangeState(State::Fielding);
    // The exchange yields false just once, so later returns do not restart the stance.
    if (!std::exchange(tookStance, true)) animator->Play(IsInField() ? "field_ready" : "idle");
    PlayFieldingAnimation();
}

// Shifts the history along by one. Going from Idle to Fielding to MoveToStump leaves MoveToStump
// current, Fielding in pastState and Idle in pastState1. Asking for the current state again is
// ignored, so repeats do not push older states out.
void Fielder::ChangeState(State state) {
    if (state == currentState) return;
    pastState2 = std::exchange(pastState1, std::exchange(pastState, std::exchange(currentState, state)));
}

void Fielder::Ready() {
    ThrowCloseUp::isCamActive = false;
    ballFaced = false;
    fielderWaitingToStumpHit = false;
    isGiveUpTriggered = false;
    isCatchWithReaction = false;
    ballPlayed = retrieveBall = fielderInBallPath = giveUp = active = false;
    DecideOnFakeShadow();
    // Whatever is still running from the last ball has to end before he is placed, or it could go
    // on acting on him afterwards.
    StopFielderCoroutines();
    if (IsKeeper()) {
        // Has to follow the resets above, since it raises fielderWaitingToStumpHit again for spin.
        ReadyToKeep();
    } else if (IsBowler()) {
        scene.stumps->SetStumpGaurd(StumpLocation::Lower, nullptr);
        ChangeState(State::Bowling);
    } else {
        ReturnToPosition();
    }
}

// Both batsman's hand and bowling type choose his mark, so the striker must be set by now. To spin
// he guards the upper stumps and waits for a stumping; to pace that end has no guard.
void Fielder::ReadyToKeep() {
    const bool isSpin = scene.fielders->IsSpinBowling();
    const bool isLeft = scene.battingSide->GetStriker()->IsLeftHand();
    const Ref<Node> stand =
        SceneMark(isSpin ? (isLeft ? "keeperSpinBowlingLeftPosition" : "keeperSpinBowlingRightPosition")
                         : (isLeft ? "keeperFastBowlingLeftPosition" : "keeperFastBowlingRightPosition"));
    node->SetPosition(stand->Position());
    node->SetRotation(stand->Rotation());
    scene.stumps->SetStumpGaurd(StumpLocation::Upper, isSpin ? this : nullptr);
    fielderWaitingToStumpHit = isSpin;
    animator->Play(isSpin                                ? clips.keeperSlowBallReadyAnimationStr
                   : Utility::Probablity(0, WAVE_ONE_IN) ? clips.keeperFastBallWaveHandReadyAnimationStr
                                                         : clips.keeperFastBallReadyAnimationStr);
}

// To spin the keeper is already at the stumps and waits there, while to pace he has to come up.
// Everyone else, the bowler included, goes over to fielding.
void Fielder::BallPlayed() {
    ballPlayed = true;
    if (!IsKeeper()) {
        ChangeState(State::Fielding);
    } else if (scene.fielders->IsSpinBowling()) {
        ChangeState(State::WaitToStumpHit);
    } else {
        MoveToStump();
    }
}

/// Only the clip: nothing carries him there.
void Fielder::MoveToStump() {
    animator->CrossFade("run", SETTLE_TIME);
    stumpHitLocation =
        scene.stumps->GetStumpHitPosition(IsKeeper() ? StumpLocation::Upper : StumpLocation::Lower);
    ChangeState(State::MoveToStump);
}

/// The bowler's own clips see him through to his mark.
void Fielder::Stand() {
    if (!IsBowler()) animator->CrossFade("idle", SETTLE_TIME);
    ChangeState(State::Idle);
}

// The bowler has his routines stopped but keeps his state and clip.
void Fielder::Reset() {
    StopFielderCoroutines();
    if (IsBowler()) return;
    ChangeState(State::Idle);
    animator->Play(clips.longFieldingAnimation);
}

void Fielder::StumpHit() {
    animator->Stop();
    ChangeState(State::Idle);
}

void Fielder::Appeal(Vec3 target) {
    Watch(target);
    PlayAppealToUmpireAnimation();
}

// Running to the stumps does not count, so a fielder in MoveToStump is not chasing.
bool Fielder::IsChasingBall() const {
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
    throwCoroutine.Stop();
    throwCoroutine = StartRoutine(ThrowUpBall(waitTime));
}

Routine Fielder::ThrowUpBall(float waitTime) {
    ChangeState(State::Idle);
    co_await Seconds(waitTime);
    HoldBall();
    PlayReactionThrowUpBallAnimation();
    // A negative setting means the release time comes from the clip itself; zero is a real value
    // and lets go at once.
    const float release = clips.reactionThrowUpBallAnimationBallReleaseTime;
    co_await Seconds(release >= 0 ? release : ReleaseTime(clips.reactionThrowUpBallAnimationStr));
    Ball& ball = *scene.ball;
    // Freed from its parent before it is placed and sent up, so that it no longer follows his
    // hand. The target lies along his own up axis from his feet.
    ball.node->SetParent(scene.gameScene);
    ball.SetPosition(figure->RightHand()->Position());
    ball.SetDestination(node->Position() + node->Up() * clips.reactionThrowUpBallHeight,
                        clips.reactionThrowUpBallSpeedTime);
    ball.Reset();
    ball.Throw(PlayerType::Fielder);
}

void Fielder::ShowGiveUp() {
    if (!IsBowler()) animator->CrossFade("give_up", SETTLE_TIME);
}

void Fielder::Watch(Vec3 point) {
    Face(point);
    ChangeState(State::IdleWatchTarget);
}

// Given not out, he turns to the ball; given out, he keeps the way he was facing.
void Fielder::UmpireDecision(bool isOut) {
    if (!isOut) Face(scene.ball->Position());
    ChangeState(State::Idle);
}

// Ends his routines but leaves his place, state and clip alone, so the caller settles those. The
// stunt's clip name goes too, so that no stopped stunt is left on record.
void Fielder::StopFielderCoroutines() {
    doRunOutCoroutine.Stop();
    throwCoroutine.Stop();
    doStumpHitCoroutine.Stop();
    doQuickRunOutCoroutine.Stop();
    stuntCatchCoroutine.Stop();
    postStuntCatchCoroutine.Stop();
    pickupCoroutine.Stop();
    backupCoroutine.Stop();
    simpleCatchCoroutine.Stop();
    simpleGiveUpCoroutine.Stop();
    runToStumpCoroutine.Stop();
    stuntClip.clear();
}

void Fielder::TakeStage(std::string_view clip) {
    // The pose is saved on the first call alone. A second clip in the same scene would otherwise
    // save the stage as his place in the field.
    if (!std::exchange(isOnStage, true)) {
        beforeCutScenePosition = node->Position();
        beforeCutSceneRotation = node->Rotation();
        beforeCutSceneScale = node->LocalScale();
    }
    ChangeState(State::Idle);
    // Local zero puts him at his parent's origin; a scene that wants him elsewhere moves him after
    // this call.
    node->SetLocalPosition(Vec3(0));
    node->SetLocalRotation(NO_ROTATION);
    animator->Play(clip);
}

void Fielder::LeaveStage() {
    // Without a stage to leave there is no saved pose to trust, so a stray or second call does
    // nothing.
    if (!std::exchange(isOnStage, false)) return;
    node->SetPosition(beforeCutScenePosition);
    node->SetRotation(beforeCutSceneRotation);
    node->SetLocalScale(beforeCutSceneScale);
    animator->Play("idle");
}

void Fielder::StartDRS() {
    ChangeState(State::Idle);
    // As with the stage, a repeated start keeps the first saved pose.
    if (!std::exchange(isInReview, true)) {
        beforeDRSPosition = node->Position();
        beforeDRSRotation = node->Rotation();
        beforeDRSScale = node->LocalScale();
    }
    // They gather beside the batsmen, who take their own review places in the middle: the bowler in front,
    // the keeper and whoever leads the review at his shoulders, so that no two stand in one place.
    constexpr Vec3 BOWLER_REVIEW_PLACE{30, 0, 0}, KEEPER_REVIEW_PLACE{21, 0, -7},
        LEADER_REVIEW_PLACE{39, 0, -7};
    // Anyone who is neither bowler nor keeper gets the leader's place, so no more than one such
    // fielder may be brought into a review.
    node->SetPosition(IsBowler()   ? BOWLER_REVIEW_PLACE
                      : IsKeeper() ? KEEPER_REVIEW_PLACE
                                   : LEADER_REVIEW_PLACE);
    node->SetRotation(NO_ROTATION);
    node->SetLocalScale(Vec3(1));
    animator->Play(IsBowler()   ? clips.drsBowlerIdleAnimationStr
                   : IsKeeper() ? clips.drsKeeperIdleAnimationStr
                                : clips.drsFielderIdleAnimationStr);
}

// Puts back the pose alone: the review clip and the Idle state stay until something else changes
// them.
void Fielder::StopDRS() {
    if (!std::exchange(isInReview, false)) return;
    node->SetPosition(beforeDRSPosition);
    node->SetRotation(beforeDRSRotation);
    node->SetLocalScale(beforeDRSScale);
}

// Changes the clip and nothing else, so he appeals from the place StartDRS() gave him.
void Fielder::AppealDRS() {
    animator->Play(IsBowler()   ? clips.drsBowlerAppealAnimationStr
                   : IsKeeper() ? clips.drsKeeperAppealAnimationStr
                                : clips.drsFielderAppealAnimationStr);
}

}  // namespace game
