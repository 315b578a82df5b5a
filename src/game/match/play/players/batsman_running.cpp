// Running between the wickets. Each batsman keeps to his own lane, and reports each crease that he makes.
#include "engine/animation/animator.h"
#include "game/match/play/core/world.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"

namespace game {
namespace {

/// Squared: he may turn for another run this near his reach point, and turn back this near both creases.
constexpr float RERUN_BATSMAN_REACHPOINT_SQR_RANGE = 500;
constexpr float CANCEL_RUN_BATSMAN_CREASE_SQR_RANGE = 20000;

Batsman::Destination Opposite(Batsman::Destination end) {
    using enum Batsman::Destination;
    return end == StrikerPoint ? NonStrikerPoint : StrikerPoint;
}

}  // namespace

/// On the track of the end he stood at when the ball began.
Vec3 Batsman::CreaseLine(Destination end) const {
    const BattingSide& side = *scene.battingSide;
    if (isNonStriker)
        return end == Destination::NonStrikerPoint ? side.NonStrikerCreaseBegin()
                                                   : side.NonStrikerCreaseEnd();
    return end == Destination::StrikerPoint ? side.StrikerCreaseBegin() : side.StrikerCreaseEnd();
}

Vec3 Batsman::ReachPoint(Destination end) const {
    const BattingSide& side = *scene.battingSide;
    if (isNonStriker)
        return end == Destination::NonStrikerPoint ? side.NonStrikerReachBegin() : side.NonStrikerReachEnd();
    return end == Destination::StrikerPoint ? side.StrikerReachBegin() : side.StrikerReachEnd();
}

/// Both ends of his lane are the one he stands at.
void Batsman::SetTrack(Destination end) {
    newReachPoint = oldReachPoint = runDestination = ReachPoint(end);
    newCreaseLine = oldCreaseLine = CreaseLine(end);
}

StumpLocation Batsman::TargetStump() const {
    return destination == Destination::StrikerPoint ? StumpLocation::Upper : StumpLocation::Lower;
}

float Batsman::CreaseDistance() const {
    return SqrDistance(figure->BatTip(), CreaseLine(destination));
}

bool Batsman::CanReRun() const {
    return !thisBall.bodyHit && !thisBall.wicket &&
           SqrDistance(node->Position(), newReachPoint) < RERUN_BATSMAN_REACHPOINT_SQR_RANGE;
}

void Batsman::Run() {
    if (currentState == State::Out || thisBall.cancelRun || thisBall.dive || !CanReRun()) return;
    const bool isTurning = currentState == State::Run;
    ReachCrease();
    thisBall.ballPlayed = thisBall.isCreasePending = true;
    destinationReached = false;
    destination = Opposite(destination);
    oldCreaseLine = newCreaseLine;
    newCreaseLine = CreaseLine(destination);
    oldReachPoint = newReachPoint;
    newReachPoint = runDestination = ReachPoint(destination);
    ChooseRunAnimation(IsRunBackward());
    runRelax = false;
    currentState = State::Run;
    if (isTurning) {
        RunAgain();
    } else {
        animator->Play(clips.runAnimationStr);
    }
}

bool Batsman::CanCancelRun() const {
    const auto isNear = [&](Vec3 crease) {
        return SqrDistance(node->Position(), crease) < CANCEL_RUN_BATSMAN_CREASE_SQR_RANGE;
    };
    return currentState == State::Run && !destinationReached && !thisBall.wicket && !thisBall.dive &&
           !thisBall.cancelRun && isNear(newCreaseLine) && isNear(oldCreaseLine);
}

void Batsman::CancelRun() {
    if (currentState != State::Run || thisBall.cancelRun || thisBall.wicket) return;
    runRelax = false;
    thisBall.cancelRun = true;
    thisBall.isCreasePending = false;
    destination = Opposite(destination);
    std::swap(newCreaseLine, oldCreaseLine);
    std::swap(newReachPoint, oldReachPoint);
    runDestination = newReachPoint;
    ChooseRunAnimation(IsRunBackward());
    RunBack();
}

/// He never turns his node, so whether he runs backwards is a matter of the end he is bound for.
bool Batsman::IsRunBackward() const {
    return (destination == Destination::StrikerPoint) != (node->Forward().z > 0);
}

void BatsmanClips::ChooseRun(bool backward) {
    runAnimationStr = backward ? runBWAnimationStr : runFWAnimationStr;
    runAgainAnimationStr = backward ? runAgainFWAnimationStr : runAgainBWAnimationStr;
    stopRunningAnimationStr = backward ? stopRunningBWAnimationStr : stopRunningFWAnimationStr;
    reachStopRunningAnimationStr = backward ? reachStopRunningBWAnimationStr : reachStopRunningFWAnimationStr;
    runBackAnimationStr = backward ? runBackFWAnimationStr : runBackBWAnimationStr;
    runDiveAnimationStr = backward ? runDiveBWAnimationStr : runDiveFWAnimationStr;
}

void Batsman::ChooseRunAnimation(bool backward) {
    clips.ChooseRun(backward);
}

void Batsman::RunAgain() {
    thisBall.runAgain = true;
    animator->Play(clips.runAgainAnimationStr);
}

void Batsman::RunBack() {
    thisBall.runBack = true;
    animator->Play(clips.runBackAnimationStr);
}

void Batsman::IdleFromRun() {
    animator->Play(clips.walkToIdleAnimationStr);
}

void Batsman::RunOn() {
    node->SetPosition(MoveTowards(node->Position(), runDestination, runSpeed * Time::Delta()));
    if (node->Position() != runDestination) return;
    currentState = State::Idle;
    animator->Play(clips.stopRunningAnimationStr);
    ReachCrease();
}

/// A run counts once, whether he pulls up or turns for another.
void Batsman::ReachCrease() {
    if (std::exchange(thisBall.isCreasePending, false)) scene.battingSide->BatsmanReachedCrease();
}

}  // namespace game
