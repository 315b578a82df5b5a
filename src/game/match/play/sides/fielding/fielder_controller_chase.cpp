// Who chases a hit ball: the first choice when it is struck, and the next each time a man lets it by.
#include "base/log.h"
#include "engine/physics/collider.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"

namespace game {
namespace {

/// Squared: a ball slower than this may still be run after by the man it has just passed.
constexpr float FIELDER_CHASABLE_BALL_VELOCITY = 10000;
constexpr float FIRST_CLOSE_FIELDER_ANGLE = 10;

}  // namespace

void FielderController::OnUpdate() {
    if (!driveChase) return;
    for (const Ref<Fielder>& fielder : parts.fielders) fielder->PursueTarget();
}

void FielderController::AddActiveFielder(const Ref<Fielder>& fielder) {
    if (std::ranges::find(activeFielders, fielder) == activeFielders.end()) activeFielders.push_back(fielder);
}

bool FielderController::ActivateFielder(Fielder& fielder, float angle) {
    // The man joins the active list even when he is refused below.
    AddActiveFielder(Ref<Fielder>(&fielder));
    // Each man accepted tightens the limit for those after him. From 10, a man at 7 is accepted,
    // then 8 and another 7 are refused, and 5 is accepted.
    if (!fielder.IsInField() || angle >= closeFielderAngle) return false;
    closeFielderAngle = angle;
    return true;
}

void FielderController::SendMessageToActiveFielders(FielderMessage message, const Fielder* sender) {
    // A message may change who takes part.
    for (const Ref<Fielder>& fielder : std::vector(activeFielders)) {
        // A null sender matches nobody, so the message then reaches the whole list.
        if (fielder.Get() != sender) fielder->Message(message);
    }
}

bool FielderController::IsFieldersActive() const {
    return std::ranges::any_of(activeFielders, &Fielder::IsActiveFielder);
}

Ref<Fielder> FielderController::GetActiveFielder() const {
    const auto found = std::ranges::find_if(activeFielders, &Fielder::IsActiveFielder);
    return found == activeFielders.end() ? nullptr : *found;
}

void FielderController::RetrieveBall(Ball& ball) {
    base::LogError("Retrieve ball");
    if (parts.fielders.empty()) return;
    std::optional<LandingPrediction> landing;
    // A ball on a set path is judged by that path's points; a free ball has its landing predicted
    // from its motion.
    if (const BallPath* path = ball.FollowedPath()) {
        const std::vector<Vec3> route = path->GetTrajectoryPoints();
        landing = LandingOnRoute(route, Fielder::FIELDER_HEIGHT);
    } else {
        landing = ball.PredictBallLandingPosition(Fielder::FIELDER_HEIGHT);
    }
    if (landing) {
        ballLandingPoint = landing->landingPoint;
        ballCatchingPoint = landing->catchingPoint;
    }
    const Bounds field = scene.gameScene->Find("Boundary")->Require<Trigger>()->WorldBounds();
    if (!field.Contains(ballLandingPoint)) {
        // Sent before the list is cleared, because the message goes only to those still on it. A
        // ball landing outside the boundary gets no chaser.
        SendMessageToActiveFielders(FielderMessage::Stop, nullptr);
        activeFielders.clear();
        return;
    }
    activeFielders.clear();
    // ActivateFielder narrows this limit, so without the reset the new ball would be judged
    // against the last one's best angle.
    closeFielderAngle = FIRST_CLOSE_FIELDER_ANGLE;

    Ref<Fielder> candidate;
    for (const Ref<Fielder>& fielder : parts.fielders) {
        // There is no early exit: everyone is asked, and the last to say yes is the candidate.
        if (fielder->CanRetrieveBall()) candidate = fielder;
    }
    const Ref<Fielder> keeper = GetKeeper();
    const Ref<Fielder> bowler = GetBowler();
    Ref<Fielder> chaser;
    if (candidate) {
        const float candidateSqrDistance = candidate->SqrDistanceTo(ballLandingPoint);
        // The keeper has first claim if he is in range and nearer than the candidate. With squared
        // distances of 400 for the candidate, 300 for the keeper and 100 for the bowler, the
        // keeper still goes. The bowler is judged by distance alone.
        if (keeper->IsWithinFieldRange(ballLandingPoint) &&
            keeper->SqrDistanceTo(ballLandingPoint) < candidateSqrDistance) {
            chaser = keeper;
        } else if (bowler->SqrDistanceTo(ballLandingPoint) < candidateSqrDistance) {
            chaser = bowler;
        } else {
            chaser = candidate->IsInField() ? candidate : GetInfieldCloseFielder(ball);
        }
    } else {
        // With no candidate, keeper and bowler are considered only for a ball that has not yet
        // pitched; after that the choice falls to GetInfieldCloseFielder.
        if (ball.GroundPitchCount() <= 0) {
            if (keeper->IsWithinFieldRange(ballLandingPoint)) {
                chaser = keeper;
            } else if (bowler->IsWithinFieldRange(ballLandingPoint)) {
                chaser = bowler;
            }
        }
        if (!chaser) chaser = GetInfieldCloseFielder(ball);
    }
    if (!chaser) return;
    AddActiveFielder(chaser);
    for (const Ref<Fielder>& fielder : std::vector(activeFielders)) {
        if (fielder != chaser) fielder->Activate(false);
    }
    // Last, once the others have been switched off, so that two men are not sent after the same
    // ball.
    chaser->Activate(true);
}

Ref<Fielder> FielderController::GetInfieldCloseFielder(const Ball& ball) const {
    const Ref<Fielder> closest = GetActiveFielderCloseToBallAngle();
    // Angle decides first, among the active men; if the best of them is not in the field, distance
    // decides among the whole side.
    if (closest && closest->IsInField()) return closest;
    return GetCloseFielderExceptKeeperAndBowler(parts.fielders, ball);
}

Ref<Fielder> FielderController::GetActiveFielderCloseToBallAngle() const {
    Ref<Fielder> closest;
    for (const Ref<Fielder>& fielder : activeFielders) {
        // On equal angles the later man in the list wins.
        if (!closest || fielder->BallFielderAngle() <= closest->BallFielderAngle()) closest = fielder;
    }
    return closest;
}

Ref<Fielder> FielderController::GetCloseFielderExceptKeeperAndBowler(std::span<const Ref<Fielder>> fielders,
                                                                     const Ball& ball) const {
    if (fielders.empty()) return nullptr;
    // Before it pitches, the ball is met where it will land; afterwards, where it is now.
    const Vec3 reference = ball.GroundPitchCount() <= 0 ? ballLandingPoint : ball.Position();
    Ref<Fielder> nearest;
    float nearestSqrDistance = 0;
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder->IsBowler() || fielder->IsKeeper()) continue;
        const float sqrDistance = fielder->SqrDistanceTo(reference);
        if (!nearest || sqrDistance < nearestSqrDistance) {
            nearest = fielder;
            nearestSqrDistance = sqrDistance;
        }
    }
    // If the list holds only bowler and keeper, its first entry is returned, so callers may still
    // get one of those two. Null comes only from an empty list.
    return nearest ? nearest : fielders.front();
}

void FielderController::BallMissedByFielder(Fielder& missed, Ball& ball) {
    const Ref<Fielder> active = GetActiveFielder();
    // When the keeper misses a ball that the bowler is already after, the bowler carries on and
    // nobody is reassigned.
    if (active && missed.IsKeeper() && active->IsBowler()) return;

    Ref<Fielder> chaser(&missed);
    // Squared distances are never negative, so -1 marks that no one has been found yet. If nobody
    // is eligible, the man who missed stays the choice.
    float best = -1;
    for (const Ref<Fielder>& fielder : activeFielders) {
        const bool eligible =
            fielder->IsBallFront() ||
            (fielder.Get() == &missed && ball.VelocitySqrMagnitude() <= FIELDER_CHASABLE_BALL_VELOCITY);
        if (!eligible) continue;
        // Measured to the landing point until the ball pitches, then to the ball itself.
        const float sqrDistance = ball.GroundPitchCount() <= 0 ? fielder->SqrDistanceTo(ballLandingPoint)
                                                               : fielder->SqrRangeFrom(*ball.node);
        if (best < 0 || sqrDistance < best) {
            best = sqrDistance;
            chaser = fielder;
        }
    }
    // Bowler or keeper keeps the chase only if the ball is within his reach and at least one other
    // man is active.
    if ((chaser->IsBowler() || chaser->IsKeeper()) &&
        (!chaser->IsWithinReach(ball.Position()) || activeFielders.size() < 2)) {
        // The active men are tried first. If they are just keeper and bowler, in that order, the
        // search falls back to the keeper, and the test below then widens it to the whole side.
        if (activeFielders.size() > 1) chaser = GetCloseFielderExceptKeeperAndBowler(activeFielders, ball);
        if (!chaser || chaser->IsKeeper())
            chaser = GetCloseFielderExceptKeeperAndBowler(parts.fielders, ball);
        AddActiveFielder(chaser);
    }
    // The chaser is passed as the sender so that he alone is not told to leave.
    SendMessageToActiveFielders(FielderMessage::Leave, chaser.Get());
    chaser->Chase();
}

}  // namespace game
