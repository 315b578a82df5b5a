/*
 * Takes the fielding side through a ball: it deals players to the figures, readies them, times the
 * keeper's take, names the backups for a hit and runs the poses for reviews and appeals. Much of
 * it rests on the order of parts.fielders, where the first figure bowls and the last keeps wicket.
 * Ready clears ballPlayed, BallDelivered starts a timed take, and BallPlayed sets the flag that
 * silences that take. A hit also leaves its angle and loft behind for the next choice of field.
 */
#include "game/match/play/sides/fielding/fielder_controller.h"

#include "game/match/play/batting/shot_table.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/new_keeper.h"
#include "game/player/data/xml_game_players.h"

namespace game {
namespace {

/// From when the ball reaches the keeper until it counts as taken. By then a stump ball has long hit the
/// stumps.
constexpr float PACE_TAKE_TIME = 0.75f;
constexpr float SPIN_TAKE_TIME = 0.5f;

// Squared distance, to spare a root: the ball must be about 31.6 units past its destination.
constexpr float OVERTHROW_SQR_RANGE = 1000;

constexpr float BROKEN_WICKET_FOV = 30;
constexpr float APPEAL_FOV = 10;

/// Hands the side's players to the fielders in order, and its keeper to the last.
void HandOut(const Team& team, const std::vector<Ref<Fielder>>& fielders,
             void (Fielder::*become)(const Player&)) {
    // The fielders must not be empty, since the last figure is filled whatever the team holds.
    // With eleven figures and the keeper fifth in the list, the other ten players fill slots 0 to
    // 9 in order and he takes slot 10.
    Player keeper;
    std::size_t slot = 0;
    for (const Player& player : team.players) {
        // Only the first flagged keeper is set aside; a second one is dealt out like any other
        // player.
        if (player.isWicketKeeper && !keeper.isWicketKeeper) {
            keeper = player;
        } else if (slot + 1 < fielders.size()) {
            (*fielders[slot++].*become)(player);
        } else if (!keeper.isWicketKeeper) {
            // With no flagged keeper so far, a player left over once the slots are full stands in.
            // A later leftover replaces him, and so does a flagged keeper.
            keeper = player;
        }
    }
    (*fielders.back().*become)(keeper);
}

}  // namespace

// A view without the first and last figures, so eleven give nine. It needs at least two figures,
// because the subtraction is unsigned, and it holds only as long as the vector is not resized.
std::span<const Ref<Fielder>> FielderController::NineFielders() const {
    return std::span(parts.fielders).subspan(1, parts.fielders.size() - 2);
}

void FielderController::ChooseTeam() {
    for (const Ref<Fielder>& fielder : parts.fielders) fielder->ChooseTeam();
}

void FielderController::AssignFaceToPlayers(XMLGamePlayers& squads, TeamRole userRole) {
    // The user's own squad fields when he is bowling, otherwise his opponent's does.
    HandOut(userRole == TeamRole::Bowling ? squads.GetMyCurrentTeam() : squads.GetMyOpponentTeam(),
            parts.fielders, &Fielder::SetProfile);
}

void FielderController::AssignPlayers(XMLGamePlayers& squads, const Player& bowlerProfile,
                                      TeamRole userRole) {
    AssignFaceToPlayers(squads, userRole);
    // Must follow the dealing, because SelectBowler looks for the bowler among the profiles just
    // handed out.
    SelectBowler(bowlerProfile);
}

void FielderController::AssignCostumeToTeam(const Team& team) {
    HandOut(team, parts.fielders, &Fielder::SetProfileAndCostume);
}

/// The figure that bowls is always the same one: the two players swap figures.
void FielderController::SelectBowler(const Player& profile) {
    const auto owner = std::ranges::find(parts.fielders, profile.id,
                                         [](const auto& fielder) { return fielder->GetProfile().id; });
    // A profile that nobody wears, or one already on the bowling figure, leaves everything as it
    // is.
    if (owner == parts.fielders.end() || *owner == GetBowler()) return;
    (*owner)->SetProfile(GetBowler()->GetProfile());
    // Comes second: the line above still has to read the bowling figure's old profile, which this
    // overwrites.
    GetBowler()->SetProfile(profile);
}

void FielderController::Enable(bool enable) {
    SetActive(enable);
    GetBowler()->SetActive(enable);
}

void FielderController::SetShadows() {
    for (const Ref<Fielder>& fielder : parts.fielders) fielder->DecideOnFakeShadow();
}

void FielderController::Reset() {
    parts.newKeeper->Reset();
}

void FielderController::Ready() {
    ballPlayed = isBallMissedByBatsman = false;
    activeFielders.clear();
    // The men are placed before each is told to get ready, so Ready finds them at their places for
    // this ball.
    SetFieldForBall();
    for (const Ref<Fielder>& fielder : parts.fielders) fielder->Ready();
    // A check still waiting from the last throw could otherwise report an overthrow during the new
    // ball.
    CancelOverThrowCheck();
    Reset();
}

void FielderController::BallDelivered(Bowling& bowling) {
    const BallWaypointTarget& end = bowling.GetBallPath().GetLastWaypointTarget();
    // Past its end a delivery flies on down its arc and into the ground, so the gloves close on it there.
    parts.newKeeper->TakeDelivery(end, *bowling.Target());
    // The gloves close CatchFrameTime before the path's end, and the take time is added to that.
    // With 1.0 s left and a catch frame at 0.25 s, the take is reported after 1.5 s for pace and
    // 1.25 s for spin.
    const float untilGloves = end.BallArrivalTimeRemaining() - bowling.Target()->CatchFrameTime();
    StartRoutine(StartNextBallBowling(untilGloves + (isSpinBowling ? SPIN_TAKE_TIME : PACE_TAKE_TIME)));
}

void FielderController::BallFaced() {
    for (const Ref<Fielder>& fielder : parts.fielders) fielder->BallFaced();
}

/// The match ignores this take if the ball has already hit the stumps or the batsman.
Routine FielderController::StartNextBallBowling(float delay) {
    co_await Seconds(delay);
    // Tested after the wait, not before, so that a hit made in the meantime cancels the keeper's
    // report.
    if (!ballPlayed) scene.match->BallCaughtByFielder(*GetKeeper(), *scene.ball);
}

void FielderController::BallPlayed(bool isLoft, float shotAngle, StrikeResult result, const BallPath* path,
                                   float ballAngle) {
    // A result that does not count as played changes nothing, so the keeper's pending take still
    // goes through and the last shot on record stays.
    if (!IsPlayed(result)) return;
    lastBallShotAngle = shotAngle;
    isLastBallLoftShot = isLoft;
    ++ballPlayCount;
    ballPlayed = true;
    for (const Ref<Fielder>& fielder : parts.fielders) fielder->BallPlayed();
    if (path) PlanBackups(*path, ballAngle);
    UnAttendBall();
}

void FielderController::PlanBackups(const BallPath& path, float ballAngle) {
    // Sorted as a copy: the order of parts.fielders says who bowls and who keeps, and HandOut
    // depends on it too.
    std::vector nearest(NineFielders().begin(), NineFielders().end());
    std::ranges::sort(nearest, {}, [&](const Ref<Fielder>& fielder) {
        // Nearest in angle to the ball's line first, with the sibling index to settle ties the
        // same way each time. For a ball at 90, men at 80 and 95 score 10 and 5, so the second
        // leads.
        return std::pair(std::abs(fielder->FieldingAngle() - ballAngle), fielder->node->SiblingIndex());
    });
    using enum BallPath::BallpathType;
    switch (path.ballPathType) {
        case Dot:
        case Single:
        case Double:
        // The man nearest the line is left out here and the next one backs up, while a four takes
        // both and a six only the nearest. Indexing to 1 needs at least two men between bowler and
        // keeper.
        case Catch: backupFielders = {nearest[1], GetBowler(), GetKeeper()}; break;
        case Four: backupFielders = {nearest[0], nearest[1], GetBowler(), GetKeeper()}; break;
        case Sixer: backupFielders = {nearest[0], GetBowler(), GetKeeper()}; break;
        case Defense: backupFielders = {GetKeeper()}; break;
        default: backupFielders = {};
    }
}

void FielderController::UnAttendBall() {
    parts.newKeeper->BallPlayed();
}

void FielderController::HandleOverThrow(Vec3 destination, Fielder& thrower) {
    // One check at a time: a new throw replaces the one being watched, so only the latest can
    // become an overthrow.
    CancelOverThrowCheck();
    overThrowCorutine = StartRoutine(CheckOverThrow(destination, &thrower));
}

// Both arguments are taken by value because the routine goes on long after HandleOverThrow has
// returned.
Routine FielderController::CheckOverThrow(Vec3 destination, Ref<Fielder> thrower) {
    const auto beyond = [this, destination] { return scene.ball->Position() - destination; };
    // Waits until the ball is level with or past the destination, seen from the thrower. With the
    // destination at 0 and the thrower at 10 on one axis, a ball at 4 gives 40 and waits; at -1 it
    // gives -10 and goes on.
    co_await Until([&] { return glm::dot(thrower->node->Position() - destination, beyond()) <= 0; });
    // Distance alone would not do, since a ball just thrown from the deep is also far from its
    // destination.
    co_await Until([&] { return SqrMagnitude(beyond()) >= OVERTHROW_SQR_RANGE; });
    scene.match->OverThrow();
}

void FielderController::OverThrow() {
    GetBowler()->MoveToStump();
    GetKeeper()->MoveToStump();
}

void FielderController::StumpHit() {
    // Emptied so that a later StopFielding finds nobody to show giving up.
    backupFielders.clear();
    for (const Ref<Fielder>& fielder : parts.fielders) fielder->Stand();
}

void FielderController::HitStump(Stump& stump, Ball& ball) {
    scene.stumpController->StumpHit(stump, ball);
}

void FielderController::StopFielding() {
    // The exchange empties the list before the loop starts, so a second call does nothing.
    for (const Ref<Fielder>& fielder : std::exchange(backupFielders, {})) fielder->ShowGiveUp();
}

void FielderController::WicketCelebrate() {
    for (const Ref<Fielder>& fielder : parts.fielders) fielder->ChangeState(FielderState::Idle);
}

void FielderController::WicketByFielder(const Fielder& catcher) {
    StopFielding();
    for (const Ref<Fielder>& fielder : parts.fielders) {
        // The catcher is left out of the change to Idle; WicketCelebrate makes it for the whole
        // side.
        if (fielder != &catcher) fielder->ChangeState(FielderState::Idle);
    }
}

void FielderController::DisableBall() {
    Ball& ball = parts.newKeeper->GetBall();
    ball.Hold();
    ball.RemoveAllDestinations();
    ball.node->SetParent(parts.newKeeper->getHand());
    // Set after the new parent, so that zero means the hand itself.
    ball.node->SetLocalPosition(Vec3(0));
}

void FielderController::StopAllCouroutinesOfActiveFielders() {
    for (const Ref<Fielder>& fielder : NineFielders()) fielder->StopFielderCoroutines();
}

/// The captain leads a review; with none in the field the keeper, who stands last, does.
Ref<Fielder> FielderController::GetDRSCaptainOrFielder() const {
    Ref<Fielder> walked;
    for (const Ref<Fielder>& fielder : parts.fielders) {
        if (fielder->IsBowler()) continue;
        // Kept before the captain test: if no captain ends the loop, this holds the last man who
        // is not bowling, which is the keeper.
        walked = fielder;
        if (fielder->GetProfile().isCaptain) break;
    }
    return walked;
}

void FielderController::StartDRS() {
    const Ref<Fielder> bowler = GetBowler();
    const Ref<Fielder> keeper = GetKeeper();
    bowler->StartDRS();
    keeper->StartDRS();
    // Without this return the keeper would be started twice: the lookup below skips the bowler, so
    // a bowling captain leads it to the keeper.
    if (bowler->GetProfile().isCaptain || keeper->GetProfile().isCaptain) return;
    if (const Ref<Fielder> captain = GetDRSCaptainOrFielder()) captain->StartDRS();
}

void FielderController::AppealDRS() {
    const Ref<Fielder> keeper = GetKeeper();
    const Ref<Fielder> bowler = GetBowler();
    if (keeper->GetProfile().isCaptain) return keeper->AppealDRS();
    // The bowler needs his own test because GetDRSCaptainOrFielder passes over him. One figure
    // appeals, whichever branch is taken.
    if (bowler->GetProfile().isCaptain) return bowler->AppealDRS();
    if (const Ref<Fielder> captain = GetDRSCaptainOrFielder()) captain->AppealDRS();
}

void FielderController::StopDRS() {
    GetBowler()->StopDRS();
    if (const Ref<Fielder> captain = GetDRSCaptainOrFielder()) captain->StopDRS();
    GetKeeper()->StopDRS();
}

void FielderController::StopKeeperDRSAndResetKeeper() {
    StopDRSOf(GetKeeper());
}

void FielderController::StopBowlerDRSAndResetKeeper() {
    StopDRSOf(GetBowler());
}

/// A captain in the pose hands the review back to the one who leads it.
void FielderController::StopDRSOf(const Ref<Fielder>& fielder) {
    // If the bowler is captain, the lookup skips him and gives the keeper, so it is the keeper who
    // leaves the pose. A man who is not captain leaves it himself.
    const Ref<Fielder> leaving = fielder->GetProfile().isCaptain ? GetDRSCaptainOrFielder() : fielder;
    if (leaving) leaving->StopDRS();
}

void FielderController::Appeal(Vec3 target, AppealType type) {
    // These three show a broken wicket in the wider view: the lower stumps for runout_lower, the
    // upper for the other two. Other appeals get the narrow view of the target alone.
    if (type == AppealType::bowled || type == AppealType::runout_upper || type == AppealType::runout_lower) {
        const StumpLocation end =
            type == AppealType::runout_lower ? StumpLocation::Lower : StumpLocation::Upper;
        scene.cameras->LookAtBrokenWicket(target, scene.stumpController->StumpAt(end).Position(),
                                          BROKEN_WICKET_FOV);
    } else {
        scene.cameras->LookAtAppeal(target, APPEAL_FOV);
    }

    for (const Ref<Fielder>& fielder : parts.fielders) {
        if (fielder->IsInField()) fielder->Watch(target);
    }
}

FieldingProfile::AngleMap FielderController::GetOutfieldAngles(bool isBatsmanLeftHand, GapSide side) const {
    // No setting stands until SelectFieldingProfile or its manual counterpart has run, so callers
    // must cope with an empty map.
    if (!fieldingProfile) return {};
    return fieldingProfile->GetFieldingAngles(isBatsmanLeftHand, FieldingProfile::FieldType::OutField, side);
}

FieldingProfile::AngleMap FielderController::GetInfieldAngles(bool isBatsmanLeftHand, GapSide side) const {
    if (!fieldingProfile) return {};
    return fieldingProfile->GetFieldingAngles(isBatsmanLeftHand, FieldingProfile::FieldType::InField, side);
}

std::vector<FieldingGapAngle> FielderController::GetFieldingGapAngles(bool isBatsmanLeftHand,
                                                                      FieldingProfile::FieldType type,
                                                                      GapSide side) const {
    if (!fieldingProfile) return {};
    return fieldingProfile->GetFieldingGapAngles(isBatsmanLeftHand, type, side, GetShotsList());
}

}  // namespace game
