/*
 * Starts the keeper's takes so that the catch frame falls as the ball arrives, and puts the ball
 * in his hand on that frame. The catch points are built once, on binding; CatchBall or
 * TakeDelivery then schedules a clip, whose event leads to AnimationClipFrame. Between the two,
 * reportsTake remembers which of them asked, and ballPlayed, cleared by Reset, calls the take off.
 */
#include "game/match/play/players/new_keeper.h"
#include "game/match/play/core/shown_facts.h"

#include "engine/animation/animator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/fielding/keeper_catch_animations_xml.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/players/fielder.h"
#include "game/records/data/utility.h"

namespace game {

void AddCatchPoints(Ref<Node> holder) {
    const auto table = KeeperCatchAnimationsXML::AnimationDetails::Load();
    if (!table) return;
    for (const auto& take : table->animations) {
        const auto& [x, y, z] = take.catch_position;
        holder->AddChild(take.animation_name, {x, y, z})
            ->Add<CatchPoint>(take.animation_name, take.catch_frame_time, Vec3(x, y, z), take.ball_length);
    }
}

// With the ball 1.2 s away and the catch 0.5 s into the clip, the clip starts after 0.7 s. The
// closure keeps the clip's name and not the point.
void TakeInTime(Animator& keeper, const BallWaypointTarget& waypoint, const CatchPoint& point) {
    Utility::InvokeLater(
        &keeper, [&keeper, take = point.AnimationName()] { keeper.Play(take, 0); },
        waypoint.BallArrivalTimeRemaining() - point.CatchFrameTime());
}

void NewKeeper::OnBind() {
    keeper = node->Require<Fielder>();
    animator = node->Require<Animator>();
    animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        // A replay plays the same clips, and their events must not take the live ball.
        if (event.name == "AnimationClipFrame" && !ShownFacts::anyReplayPlaying) AnimationClipFrame();
    });
    catchPointHolder = node->AddChild("catchPointHolder");
    LoadAnimationsXML();
}

void NewKeeper::LoadAnimationsXML() {
    AddCatchPoints(catchPointHolder);
}

Ball& NewKeeper::GetBall() const {
    return *scene.ball;
}

Ref<Node> NewKeeper::getHand() const {
    return node->Require<Figure>()->RightHand();
}

void NewKeeper::CatchBall(const BallWaypointTarget& waypoint, const CatchPoint& point) {
    reportsTake = true;
    TakeInTime(*animator, waypoint, point);
}

void NewKeeper::TakeDelivery(const BallWaypointTarget& waypoint, const CatchPoint& point) {
    reportsTake = false;
    // A ball that has met the bat, the pad or the stumps by the time he would move is not his.
    Utility::InvokeLater(
        this,
        [this, take = point.AnimationName()] {
            if (IsBallComing()) animator->Play(take, 0);
        },
        waypoint.BallArrivalTimeRemaining() - point.CatchFrameTime());
}

bool NewKeeper::IsBallComing() const {
    const Ball& ball = *scene.ball;
    return !ballPlayed && ball.Thrower() == PlayerType::Bowler && !ball.IsStopped() && !ball.IsHolded();
}

void NewKeeper::AnimationClipFrame() {
    // A catch is called off only by ballPlayed. A delivery gets the full test a second time,
    // because the ball may have been hit or stopped after the clip began.
    if (reportsTake ? ballPlayed : !IsBallComing()) return;
    keeper->HoldBall();
    // A keeper outside a match, as in the test scenes, only takes the ball.
    if (reportsTake && scene.match) scene.match->BallCaughtByFielder(*keeper, *scene.ball);
}

}  // namespace game
