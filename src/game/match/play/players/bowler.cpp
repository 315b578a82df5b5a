/*
 * Runs a delivery from the mark to the release, then brings the bowler back for the next. One
 * routine carries the run-up and lets the ball go, another walks him back, and starting a clip
 * through Perform() ends the walk. His profile and cutscene poses are kept by the Fielder on the
 * same node. A style has to be set through SetBowling() before he is placed, bowls or walks back,
 * because his clip, hand and mark are read from it.
 */
#include "game/match/play/players/bowler.h"
#include "game/match/play/core/shown_facts.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/officials/duel_host.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/bowling_attack.h"
#include "game/match/play/players/fielder.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr std::string_view AT_HIS_MARK = "a_bowl_bendLook";

/// The batting side learns where the ball will pitch this far into the run-up, in per cent.
constexpr float BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE = 10;
/// How much further forward a no-ball's delivery stride lands.
constexpr float SPIN_OVERSTEP = 10.5f;
constexpr float PACE_OVERSTEP = 5.75f;
// In units a second, since WalkBack() multiplies it by the frame's time.
constexpr float WALK_BACK_SPEED = 20;

constexpr int LESSON_BALLS = 3;
constexpr float LESSON_PAUSE_DELAY = 0.85f;

constexpr float ACCOMPLISHED_SKILL = 70;
// Both ends are shut out: a bowling skill of 55 counts as part-time, while 50 and 60 do not.
constexpr float PART_TIME_SKILL_FROM = 50;
constexpr float PART_TIME_SKILL_TO = 60;

/// So many wickets in ten get the usual celebration.
constexpr int USUAL_CELEBRATION_IN_TEN = 6;
constexpr std::string_view bowlerBowledAnimationStr = "bowl_celebrate";
constexpr std::string_view bowlerBowledAnimationStrNew[] = {"bowl_celebrate_leap", "bowl_celebrate_wings"};
constexpr std::string_view bowlerSledingBatsmanAnimationStr = "bowl_sledge";

}  // namespace

// The walk back is set off by an event inside the clip. It is ignored during a replay, where the
// same clip would otherwise send the live bowler walking.
void Bowler::OnBind() {
    fielder = node->Require<Fielder>();
    figure = node->Require<Figure>();
    animator = figure->animator;
    animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        if (event.name == "MoveCharacterToTargetPoint" && !ShownFacts::anyReplayPlaying) MovetoBowlPos();
    });
}

void Bowler::MovetoBowlPos() {
    walkBack.Stop();
    walkBack = StartRoutine(WalkBack());
}

Ref<Node> Bowler::LookTarget() const {
    return fielder->LookTarget();
}

const Player& Bowler::GetProfile() const {
    return fielder->GetProfile();
}

void Bowler::SetProfile(const Player& profile) {
    fielder->SetProfile(profile);
}

void Bowler::UpdateProfile(const Player& profile) {
    scene.bowlingAttack->UpdateBowlerProfile(profile);
    fielder->UpdateProfile(profile);
}

Vec3 Bowler::GetBallThrowTarget() const {
    return fielder->GetBallThrowTarget();
}

// The style is used at once and must not be null. The attack hears of the style's default side
// here, but `side` itself changes through UpdatePosition(), and the clip and mark follow that.
void Bowler::SetBowling(Ref<Bowling> style) {
    bowling = style;
    scene.bowlingAttack->BowlingSideChanged(style->GetDefaultBowlingSide());
}

// With no style yet he counts as a pace bowler.
bool Bowler::IsSpinBowler() const {
    return bowling && IsSpin(bowling->GetBowlingType());
}

bool Bowler::IsCaptain() const {
    return GetProfile().isCaptain;
}

bool Bowler::IsAllRounder() const {
    return GetProfile().battingSkill > ACCOMPLISHED_SKILL && GetProfile().bowlingSkill > ACCOMPLISHED_SKILL;
}

bool Bowler::IsPartTimeBowler() const {
    const Player& profile = GetProfile();
    return profile.battingSkill > ACCOMPLISHED_SKILL && profile.bowlingSkill > PART_TIME_SKILL_FROM &&
           profile.bowlingSkill < PART_TIME_SKILL_TO;
}

std::string Bowler::DeliveryClip() const {
    return bowling->Style().Clip(side);
}

/// The run-up is measured back from where the ball is to leave his hand.
Vec3 Bowler::Mark() const {
    // If the ball is to leave at z -40 and the clip releases it 30 ahead of its start, he starts
    // at z -70. Height is set to 0 so that his feet, not his hand, are placed. The sum holds
    // because he is posed with no rotation.
    return WithY(ReleasePointOn(side) - Figure::ReleaseOf(DeliveryClip()).point, 0);
}

Ref<Node> Bowler::BowlingHand() const {
    return bowling->Style().IsLeftArm() ? figure->LeftHand() : figure->RightHand();
}

void Bowler::TakeBall(Ref<Node> hand) {
    scene.ball->PutInHand(hand);
}

/// Whatever he is asked to do, he gives up the walk back for it.
void Bowler::Perform(std::string_view clip) {
    walkBack.Stop();
    animator->Play(clip);
}

void Bowler::Ready() {
    TakeBall(BowlingHand());
}

void Bowler::SetBowlingInitPos() {
    node->SetPose(Mark(), Vec3(0));
    Perform(AT_HIS_MARK);
}

// An earlier release is stopped first, so two deliveries can never be letting go of the one ball.
void Bowler::Bowl(Vec3 pitch, Ref<CatchPoint> target, bool noBall) {
    TakeBall(BowlingHand());
    release.Stop();
    release = StartRoutine(ReleaseBall(pitch, target, noBall));
}

Routine Bowler::ReleaseBall(Vec3 pitch, Ref<CatchPoint> target, bool noBall) {
    const std::string bowlingAnimationStr = DeliveryClip();
    const ClipMoment moment = Figure::ReleaseOf(bowlingAnimationStr);
    const float ballReleaseTime = moment.time;
    const float noBallForwardDistance = IsSpinBowler() ? SPIN_OVERSTEP : PACE_OVERSTEP;
    // A no-ball moves the start of the whole run-up forward, and the release point below moves
    // with it by the same amount.
    const Vec3 bowlingPosition = Mark() + AXIS_FORWARD * (noBall ? noBallForwardDistance : 0);
    // The moment of release is fixed before the first wait, so a late frame during the run-up does
    // not push the release back as two added waits would.
    const double releaseTime = Time::PreciseNow() + ballReleaseTime;
    node->SetPose(bowlingPosition, Vec3(0));
    Perform(bowlingAnimationStr);

    // With a release 2 seconds into the clip, the attack is told at about 0.2 seconds and the ball
    // goes on the first frame at or after 2.
    co_await Seconds(ballReleaseTime * BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE / 100);
    scene.bowlingAttack->BowlerDecidedBallPitchAndDirection();
    co_await Until([releaseTime] { return Time::PreciseNow() >= releaseTime; });

    // From the top of the arm, wherever this frame happens to find the hand.
    Ball& ball = *scene.ball;
    ballReleasePoint = bowlingPosition + moment.point;
    // Taken off the hand before it is placed, or the follow-through of the arm would carry the
    // ball along.
    ball.node->SetParent(scene.gameScene);
    ball.SetPosition(ballReleasePoint);
    ball.EnableTrail(true);
    ball.EnableBallIndicator(true);
    bowling->Bowl(ball, pitch, target);
    scene.bowlingAttack->BallDelivered(noBall);

    if (GameData::isGamePlay_FTUE && scene.scoreController->BallsComplete() <= LESSON_BALLS)
        co_await PauseForLesson();
}

/// Only a tap on the hinted button ends the pause, so without a hint there must be none.
Routine Bowler::PauseForLesson() {
    co_await Seconds(LESSON_PAUSE_DELAY);
    scene.duel->SetHandInstruction();
    if (scene.duel->IsHandShowing()) Time::SetScale(0);
}

Routine Bowler::WalkBack() {
    const Vec3 mark = Mark();
    // Only z is compared, so a bowler already level with his mark or behind it skips the walk. For
    // a mark at z -70 the loop ends once he is at -69 or beyond.
    while (node->Position().z > mark.z + 1) {
        node->SetPosition(MoveTowards(node->Position(), mark, WALK_BACK_SPEED * Time::Delta()));
        co_await NextFrame();
    }
    // Closes the last unit and faces him down the pitch again. The mark is worked out afresh here,
    // so a change of side during the walk still leaves him in the right place.
    SetBowlingInitPos();
    if (!scene.duel->isPlayerLastballCompleted) co_return;
    TakeBall(BowlingHand());
    scene.ball->Enable(true);
}

void Bowler::Bowled() {
    Perform(RandomInt(0, 10) < USUAL_CELEBRATION_IN_TEN ? bowlerBowledAnimationStr
                                                        : Random().Pick(bowlerBowledAnimationStrNew));
}

void Bowler::CutSceneBowlerWarmUpBegin(Ref<Node> place) {
    walkBack.Stop();
    // The stage is taken before he is moved, because TakeStage() records the pose that
    // CutSceneEnd() gives back.
    fielder->TakeStage(bowling->Style().warmUp);
    node->SetPosition(place->Position());
    node->SetRotation(place->Rotation());
    TakeBall(figure->RightHand());
    scene.ball->Hold();
}

void Bowler::CutSceneBowlerSledgingBatsmanBegin() {
    walkBack.Stop();
    fielder->TakeStage(bowlerSledingBatsmanAnimationStr);
}

void Bowler::CutSceneEnd() {
    fielder->LeaveStage();
}

}  // namespace game
