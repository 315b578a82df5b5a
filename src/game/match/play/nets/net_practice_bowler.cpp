#include "game/match/play/nets/net_practice_bowler.h"

#include "engine/animation/animator.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/bowling_style.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/nets/net_practice_bowling_controller.h"

namespace game {
namespace {

/// Each kind's delivery from both sides of the stumps, as the figures' clips have them.
std::vector<NetPracticeBowler::BowlingProfile> MakeBowlingProfiles() {
    std::vector<NetPracticeBowler::BowlingProfile> profiles;
    for (const BowlingType type : BOWLING_TYPES) {
        const BowlingStyle& style = StyleOf(type);
        const std::string left = style.Clip(BowlingSide::Left);
        const std::string right = style.Clip(BowlingSide::Right);
        profiles.push_back({type, left, Figure::ReleaseOf(left).time, right, Figure::ReleaseOf(right).time});
    }
    return profiles;
}

}  // namespace

void NetPracticeBowler::OnBind() {
    figure = node->Require<Figure>();
    animator = figure->animator;
    leftHand = figure->LeftHand();
    rightHand = figure->RightHand();
    hand = rightHand;
    bowlingProfiles = MakeBowlingProfiles();
}

void NetPracticeBowler::OnStart() {
    initPosition = node->Position();
    initRotation = node->Rotation();
}

void NetPracticeBowler::UpdatePosition(BowlingSide newSide) {
    side = newSide;
    sideSet = true;
    if (bowling) PickDelivery();
}

void NetPracticeBowler::SetBowling(Ref<Bowling> style) {
    bowling = style;
    PickDelivery();
    hand = style->Style().IsLeftArm() ? leftHand : rightHand;
}

/// The clip and the moment of release from the profile of this kind and side, and the mark measured back
/// from where the ball must leave his hand.
void NetPracticeBowler::PickDelivery() {
    const auto profile =
        std::ranges::find(bowlingProfiles, bowling->GetBowlingType(), &BowlingProfile::bowlingType);
    if (profile == bowlingProfiles.end()) return;
    const bool left = side == BowlingSide::Left;
    bowlingAnimationStr = left ? profile->leftSideBowlingAnimationStr : profile->rightSideBowlingAnimationStr;
    ballReleaseTime = left ? profile->leftSideBallReleaseTime : profile->rightSideBallReleaseTime;
    bowlingPosition = WithY(ReleasePointOn(side) - Figure::ReleaseOf(bowlingAnimationStr).point, 0);
    bowlingRotation = Vec3(0);
}

void NetPracticeBowler::TakeBall(Ball& ball) {
    ball.PutInHand(hand);
}

void NetPracticeBowler::Ready(Ball& ball) {
    release.Stop();
    node->SetPosition(initPosition);
    node->SetRotation(initRotation);
    TakeBall(ball);
    animator->speed = 1;
    animator->Play(idleAnimationStr);
}

void NetPracticeBowler::Bowl(Ball& ball, Vec3 pitch, Ref<CatchPoint> target, bool noball) {
    node->SetPose(bowlingPosition, bowlingRotation);
    if (noball) node->SetPosition(bowlingPosition + node->Forward() * noBallForwardDistance);
    TakeBall(ball);
    release.Stop();
    release = StartRoutine(Release(ball, pitch, target, noball));
}

/// The batting side hears of the ball a tenth into the action, and it leaves the hand at the end of it.
Routine NetPracticeBowler::Release(Ball& ball, Vec3 pitch, Ref<CatchPoint> target, bool noball) {
    const float T = ballReleaseTime;
    const std::string clip = bowlingAnimationStr;
    const Vec3 from = node->Position();
    animator->Stop();
    co_await EndOfFrame();
    animator->Play(clip, 0);
    co_await Seconds(T * BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE / 100);
    NetPracticeBowlingController& side = *scene.bowlingController;
    side.BowlerDecidedBallPitchAndDirection(ball, pitch, target, false, bowling->GetBowlingType());
    co_await Seconds(T * (100 - BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE) / 100);

    // From the top of the arm, wherever this frame happens to find the hand.
    ball.node->SetParent(scene.root);
    ball.SetPosition(from + Figure::ReleaseOf(clip).point);
    ball.EnableTrail(true);
    ball.EnableBallIndicator(true);
    bowling->Bowl(ball, pitch, target);
    side.BallDelivered(ball, noball);
}

void NetPracticeBowler::Bowled() {
    animator->Play(bowlerBowledAnimationStr);
}

}  // namespace game
