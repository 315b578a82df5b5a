// Running between the wickets. Each batsman keeps to his own lane, and reports each crease that he makes.
#include "engine/animation/animator.h"
#include "game/batting/batsman.h"
#include "game/batting/batting_controller.h"
#include "game/match/world.h"
#include "game/presentation/figure.h"

namespace game {
namespace {

/// Squared: he may turn for another run this near his reach point, and turn back this near both creases.
constexpr float RERUN_BATSMAN_REACHPOINT_SQR_RANGE = 500;
constexpr float CANCEL_RUN_BATSMAN_CREASE_SQR_RANGE = 20000;

constexpr float STRIKER_LANE_X = 7;
constexpr float NON_STRIKER_LANE_X = 11;
/// He pulls up this far beyond the crease.
constexpr float REACH_DEPTH = 4;

Batsman::Destination Opposite(Batsman::Destination end) {
    using enum Batsman::Destination;
    return end == StrikerPoint ? NonStrikerPoint : StrikerPoint;
}

}  // namespace

Vec3 Batsman::CreaseLine(Destination end) const {
    const float awayFromBowler = bowlingSide == BowlingSide::Left ? 1 : -1;
    return {awayFromBowler * (isNonStriker ? NON_STRIKER_LANE_X : -STRIKER_LANE_X), 0,
            end == Destination::StrikerPoint ? world::CREASE_Z : -world::CREASE_Z};
}

Vec3 Batsman::ReachPoint(Destination end) const {
    const Vec3 crease = CreaseLine(end);
    return crease + AXIS_FORWARD * std::copysign(REACH_DEPTH, crease.z);
}

StumpLocation Batsman::TargetStump() const {
    return destination == Destination::StrikerPoint ? StumpLocation::Upper : StumpLocation::Lower;
}

float Batsman::CreaseDistance() const {
    return SqrDistance(figure->BatTip(), CreaseLine(destination));
}

bool Batsman::CanReRun() const {
    return !thisBall.isBodyHit && !thisBall.isWicket &&
           SqrDistance(node->Position(), ReachPoint(destination)) < RERUN_BATSMAN_REACHPOINT_SQR_RANGE;
}

void Batsman::Run() {
    if (currentState == State::Out || thisBall.isRunCancelled || !CanReRun()) return;
    const bool isTurning = currentState == State::Run;
    ReachCrease();
    thisBall.isPlayed = thisBall.isCreasePending = true;
    destination = Opposite(destination);
    currentState = State::Run;
    PlayRunClip(isTurning ? "bat_run_again" : "bat_run");
}

bool Batsman::CanCancelRun() const {
    const auto isNear = [&](Destination end) {
        return SqrDistance(node->Position(), CreaseLine(end)) < CANCEL_RUN_BATSMAN_CREASE_SQR_RANGE;
    };
    return currentState == State::Run && !thisBall.isWicket && !thisBall.isRunCancelled &&
           isNear(destination) && isNear(Opposite(destination));
}

void Batsman::CancelRun() {
    if (currentState != State::Run || thisBall.isRunCancelled || thisBall.isWicket) return;
    thisBall.isRunCancelled = true;
    thisBall.isCreasePending = false;
    destination = Opposite(destination);
    PlayRunClip("bat_run_back");
}

void Batsman::IdleFromRun() {
    animator->Play("bat_walk_to_idle");
}

void Batsman::RunOn() {
    const Vec3 goal = ReachPoint(destination);
    node->SetPosition(MoveTowards(node->Position(), goal, runSpeed * Time::Delta()));
    if (node->Position() != goal) return;
    currentState = State::Idle;
    PlayRunClip("bat_run_stop");
    ReachCrease();
}

/// A run counts once, whether he pulls up or turns for another.
void Batsman::ReachCrease() {
    if (std::exchange(thisBall.isCreasePending, false)) scene.battingController->BatsmanReachedCrease();
}

/// He never turns his node: each clip comes facing forwards and backwards.
void Batsman::PlayRunClip(std::string_view clip) {
    const bool isForward = (destination == Destination::StrikerPoint) == (node->Forward().z > 0);
    animator->Play(fmt::format("{}_{}", clip, isForward ? "fw" : "bw"));
}

}  // namespace game
