/*
 * Sets out the keeper's catch table as nodes under a holder, and lets the keeper take a ball at
 * one of them. `MakeCatchPoints` fills the holder, `CatchPoints` reads it back, and `CatchBall`
 * starts the take for a chosen point. The ball itself changes hands later, when the animator
 * raises its contact event.
 */
#include "game/match/show/stages/keeper_tester.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/fielding/keeper_catch_animations_xml.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/new_keeper.h"

namespace game {

KeeperTester::KeeperTester(Ref<Figure> keeper, Ref<Node> catchPointHolder)
    : animator(keeper->animator), rightHand(keeper->RightHand()), catchPointHolder(catchPointHolder) {}

void KeeperTester::OnBind() {
    animator->onEvent.Add(this, [this](const AnimationEvent& event) {
        if (event.name == "AnimationClipFrame") AnimationClipFrame();
    });
}

// Each call adds a full set of points, since none are removed first. If the table cannot be
// loaded, nothing is added.
void KeeperTester::MakeCatchPoints() {
    const auto table = KeeperCatchAnimationsXML::AnimationDetails::Load();
    if (!table) return;
    for (const auto& take : table->animations) {
        const auto& [x, y, z] = take.catch_position;
        const Ref<Node> point = catchPointHolder->AddChild(take.animation_name);
        point->SetPosition({x, y, z});
        LogInfo("Anim:{} time:{} pos:({}, {}, {})", take.animation_name, take.catch_frame_time, x, y, z);
        point->Add<CatchPoint>(take.animation_name, take.catch_frame_time, Vec3(x, y, z), take.ball_length);
    }
}

// Collected from the holder's nodes on each call, so points added since the last call are
// included.
std::vector<Ref<CatchPoint>> KeeperTester::CatchPoints() const {
    return catchPointHolder->GetAllInChildren<CatchPoint>();
}

void KeeperTester::CatchBall(const BallWaypointTarget& waypoint, const CatchPoint& point) {
    TakeInTime(*animator, waypoint, point);
}

void KeeperTester::AnimationClipFrame() {
    // The contact event can arrive with no ball set, and then there is nothing to take.
    if (!ball) return;
    ball->Hold();
    ball->node->SetParent(rightHand);
    // Clears any offset left from the ball's flight, so that it sits at the hand's origin and
    // moves with it.
    ball->node->SetLocalPosition(Vec3(0));
}

}  // namespace game
