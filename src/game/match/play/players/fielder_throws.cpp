// A fielder with the ball in his hand: waiting for a run-out chance, and throwing at the stumps.
#include "engine/animation/animator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/stump.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/fielders.h"
#include "game/match/play/players/stumps.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// A batsman who has been in his ground for longer than this is not about to run.
constexpr float MAX_BATSMAN_CREASE_REACH_TIME = 0.5f;
// Once this has passed the ball is thrown even when both batsmen are settled.
constexpr float LONGEST_HOLD = 0.35f;
/// From the swing of the arm to the bails flying.
constexpr float STUMP_HIT_WAIT = 0.35f;

// The list must not be empty, and the result is a reference into it.
const std::string& RandomOf(const std::vector<std::string>& clips) {
    return clips[Utility::Random(0, static_cast<int>(clips.size()))];
}

// The seconds hold for distances strictly under the bound, so a table has to list its bands in
// rising order.
struct ThrowBand {
    float below;
    float seconds;
};

constexpr ThrowBand THROW_BANDS[] = {{150, 0.5f}, {300, 1.5f}, {500, 2.25f}};
constexpr float LONGEST_THROW_TIME = 3;
constexpr ThrowBand QUICK_THROW_BANDS[] = {{150, 0.5f}, {400, 1.5f}};
constexpr float LONGEST_QUICK_THROW_TIME = 3.5f;

}  // namespace

// The first band that fits wins: 149 takes 0.5 s, 150 takes 1.5 s, and from 500 on it is 3 s.
float ThrowTime(float distance) {
    for (const ThrowBand& band : THROW_BANDS) {
        if (distance < band.below) return band.seconds;
    }
    return LONGEST_THROW_TIME;
}

// With only two bands, 350 takes 1.5 s here against 2.25 s in ThrowTime, while 450 takes 3.5 s
// against 2.25 s.
float ThrowTimeWithoutAnim(float distance) {
    for (const ThrowBand& band : QUICK_THROW_BANDS) {
        if (distance < band.below) return band.seconds;
    }
    return LONGEST_QUICK_THROW_TIME;
}

// The ball is held and its destinations dropped before it is hung in the right hand, so that it
// has no flight left to follow.
void Fielder::HoldBall() {
    Ball& ball = *scene.ball;
    ball.Hold();
    ball.RemoveAllDestinations();
    ball.node->SetParent(figure->RightHand());
    ball.node->SetLocalPosition(Vec3(0));
}

// A batsman who got in at 10.0 is settled only after 10.5. One who has just arrived still counts
// as a chance, the same as one who is out of his ground.
bool Fielder::IsSettled(StumpLocation end) const {
    const BattingSide& batting = *scene.battingSide;
    return batting.BatsmanInsideCrease(end) &&
           Time::Now() - batting.BatsmanCreaseEnterTime(end) > MAX_BATSMAN_CREASE_REACH_TIME;
}

// A second call starts the hold afresh, so two holds cannot both end in a throw.
void Fielder::WaitToRunOut(bool enableOverThrow) {
    doRunOutCoroutine.Stop();
    doRunOutCoroutine = StartRoutine(DoRunOut(enableOverThrow));
}

Routine Fielder::DoRunOut(bool enableOverThrow) {
    const float latest = Time::Now() + LONGEST_HOLD;
    // Either batsman being unsettled is enough. If one is so already, there is nothing to wait for
    // and he throws without holding.
    co_await Until([this, latest] {
        return Time::Now() > latest || !IsSettled(StumpLocation::Upper) || !IsSettled(StumpLocation::Lower);
    });
    FielderThrowBallToStump(enableOverThrow);
}

// The throw goes to the lower end, whichever batsman was unsettled. The side is told as soon as
// the throw is started, which may be before the ball has left the hand.
void Fielder::FielderThrowBallToStump(bool enableOverthrow) {
    const Vec3 target = scene.stumps->GetStumpTarget(StumpLocation::Lower, node->Position(), enableOverthrow);
    ThrowToTarget(target);
    scene.fielders->HandleOverThrow(target, *this);
    scene.battingSide->BallThrownToStump();
}

// ThrowWithoutAnim uses the same throwCoroutine, so a new throw of either sort cancels one that
// has not been released yet.
void Fielder::ThrowToTarget(Vec3 target) {
    throwCoroutine.Stop();
    throwCoroutine = StartRoutine(Throw(target));
}

// Zero when the clip or its event is missing, which makes Throw let go without a wait.
float Fielder::ReleaseTime(const std::string& clip) const {
    const AnimationClip* thrown = animator->GetClip(clip);
    const AnimationEvent* release = thrown ? thrown->FindEvent("ThrowAnimationClipFrame") : nullptr;
    return release ? release->time : 0;
}

Routine Fielder::Throw(Vec3 target) {
    ChangeState(State::Idle);
    HoldBall();
    const bool longThrow = !IsInField();
    PlayThrowBallAnimation(longThrow);
    float waitTime = longThrow ? clips.throwLongAnimationWaitTime : clips.throwShortAnimationWaitTime;
    // A negative setting means that the clip's own release event gives the time; zero or more is
    // used as it stands.
    if (waitTime < 0)
        waitTime = ReleaseTime(longThrow ? clips.throwLongAnimationStr : clips.throwShortAnimationStr);
    // He goes on turning while the arm swings. Face then sets the direction before the release,
    // which also covers a wait of zero, when this loop is skipped.
    for (const float end = Time::Now() + waitTime; Time::Now() < end; co_await NextFrame()) {
        TurnTowardsLocation(target);
    }
    Face(target);
    Release(target, ThrowTime(glm::distance(node->Position(), target)));
}

void Fielder::ThrowWithoutAnim(Vec3 target) {
    throwCoroutine.Stop();
    throwCoroutine = StartRoutine(ThrowAtOnce(target));
}

Routine Fielder::ThrowAtOnce(Vec3 target) {
    // Puts the release off by a frame, so that it does not happen inside the frame callback that
    // asked for it.
    co_await NextFrame();
    HoldBall();
    Release(target, ThrowTimeWithoutAnim(glm::distance(node->Position(), target)));
}

/// The ball leaves his right hand along the side's one throw path.
void Fielder::Release(Vec3 target, float reachTime) {
    // The path is shared by the whole side, so each release overwrites the time, speed and end of
    // the last.
    BallPath& path = scene.fielders->bpThrow;
    path.GetLastWaypointTarget().reachTime = reachTime;
    path.GetLastWaypointTarget().speed = 1;
    path.SetLastWaypoint(target);
    Ball& ball = *scene.ball;
    // Under the hand, the ball would go on moving with the arm instead of along the path.
    ball.node->SetParent(scene.gameScene);
    ball.Reset();
    ball.EnableTrail(true);
    ball.FollowBallPath(path, PlayerType::Fielder, figure->RightHand()->Position(), false);
}

Vec3 Fielder::GetFielderThrowTargetPosition() const {
    // Angles such as 300 and 90 lead to the upper end; from 130 to just under 270 they lead to the
    // lower.
    const bool towardsStriker = fieldingAngle >= 270 || fieldingAngle < 130;
    return scene.stumps->GetStumpHitPosition(towardsStriker ? StumpLocation::Upper : StumpLocation::Lower);
}

void Fielder::CheckStumpHit() {
    if (IsKeeper()) return;
    // The reaction is only for show: the routine below starts in any case.
    if (IsBowler() && fielderWaitingToStumpHit &&
        scene.battingSide->BatsmanInsideCrease(StumpLocation::Lower)) {
        PlayFresh(RandomOf(clips.reactionBatsmanSafeKeeperReactionAnimationsStr));
    }
    doStumpHitCoroutine.Stop();
    doStumpHitCoroutine = StartRoutine(DoStumpHit());
}

/// The bowler waits while the batsman at his end is safely in; then the stumps are broken by whoever stands
/// at them, or the ball is thrown at them.
Routine Fielder::DoStumpHit() {
    // Unlike DoRunOut this has no time limit. It ends when the batsman leaves his ground, or at
    // once if he has been in it for half a second or less.
    if (IsBowler()) co_await Until([this] { return !IsSettled(StumpLocation::Lower); });
    if (fielderWaitingToStumpHit) {
        ChangeState(State::DoStumpHit);
    } else if (IsBowler()) {
        ThrowToTarget(scene.stumps->LowerStump().BallHitTargetPosition());
    } else if (IsKeeper() && scene.battingSide->IsRunMade()) {
        ThrowToTarget(scene.stumps->UpperStump().BallHitTargetPosition());
    }
}

// Only the bowler goes for the stumps, and only while the lower crease is empty. Otherwise he and
// the keeper stand at ease, and other fielders do nothing.
void Fielder::CheckRunOut() {
    if (IsBowler() && !scene.battingSide->BatsmanInsideCrease(StumpLocation::Lower)) {
        ChangeState(State::DoStumpHit);
        doQuickRunOutCoroutine.Stop();
        doQuickRunOutCoroutine = StartRoutine(DoQuickRunOut());
    } else if (IsBowler() || IsKeeper()) {
        PlayCasualStandAnimation();
    }
}

/// Standing at his stumps he breaks them himself; away from them he throws at them.
Routine Fielder::DoQuickRunOut() {
    if (!IsBowler() && !IsKeeper()) co_return;
    // The bowler answers for the lower end and the keeper for the upper.
    const StumpLocation end = IsBowler() ? StumpLocation::Lower : StumpLocation::Upper;
    Stump& stumps = scene.stumps->StumpAt(end);
    if (!fielderWaitingToStumpHit) {
        ThrowToTarget(stumps.BallHitTargetPosition());
        co_return;
    }
    TurnInstantTowardsPos(stumps.Position());
    PlayStumpHitAnimation();
    co_await Seconds(STUMP_HIT_WAIT);
    scene.fielders->HitStump(stumps, *scene.ball);
}

}  // namespace game
