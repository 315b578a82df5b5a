// A fielder's stunts: the clip he plays at the end of an authored path, started so that his hand meets the
// ball as it arrives, and what its frames do with the ball.
#include "engine/animation/animator.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/ball_path.h"
#include "game/match/play/fielding/fielder_stunt_animations_xml.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/fielder.h"
#include "game/match/play/players/fielders.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// Squared: close enough to the end of the path to set himself for the stunt.
constexpr float STUNT_SET_SQR_RANGE = 2;
/// The run of a dynamic stunt, a frame's step being this share of a second's.
constexpr float STUNT_RUN_SPEED = 60;
/// The catch is reported this long before his clip ends.
constexpr float CATCH_REPORT_LEAD = 1;
/// Until the stunt table says otherwise.
constexpr float DEFAULT_CONTACT_TIME = 0.4f;

// One stunt as written in code. The contact is in the fielder's own space, since AddStunts makes
// it a node below his, and so it moves and turns with him.
struct StuntRow {
    StuntType type;
    const char* animation;
    Vec3 contact;
};

/// Where each clip's hand meets the ball, as the stunt table has it.
constexpr StuntRow STUNTS[] = {
    {StuntType::SingleHand_Jump_Miss_Catch, "catch_jump", {0, 23, 1.4f}},
    {StuntType::BoundaryLineCross_Stunt_Catch, "catch_overhead", {0, 20, 1.6f}},
    {StuntType::RunForwardDive_Catch, "dive_forward", {3.13f, 1.66f, 12.5f}},
    {StuntType::RightDive_InfieldSave, "dive_right", {18.15f, 6.37f, 1.42f}},
    {StuntType::HeadBothHands_Infield_Catch, "catch_face", {0, 16.2f, 3}},
    {StuntType::LeftDive_InfieldSave, "dive_left", {-18.15f, 6.37f, 1.42f}},
    {StuntType::ForwardRunPick_Infield_Throw, "long_run_pick_ball_throw", {0.05f, 1.05f, 4.2f}},
    {StuntType::RightRunPick_Infield_Throw, "run_pick_throw_side", {0.05f, 1.05f, 4.2f}},
    {StuntType::LeftRunPick_Infield_Throw, "stand_pick_throw_long", {0.05f, 1.05f, 4.2f}},
    {StuntType::ChestPick_Outfield_Throw, "stand_pick_throw_long", {0.05f, 1.05f, 4.2f}},
    {StuntType::ChestPick_Infield_Throw, "dive_throw_midfield", {18.15f, 6.37f, 1.42f}},
    {StuntType::Bowler_RightDive_Catch, "dive_right", {18.15f, 6.37f, 1.42f}},
};

}  // namespace

// Must run before LoadStuntAnimationsXML, which only corrects stunts that are already in the list.
void Fielder::AddStunts() {
    const Ref<Node> points = node->AddChild("stuntContactPoints");
    for (const StuntRow& row : STUNTS) {
        fielderStunts.push_back(
            {row.type, row.animation, DEFAULT_CONTACT_TIME, points->AddChild(row.animation, row.contact)});
    }
}

// Times are matched by clip and not by stunt type, so one entry for dive_right sets both the
// infield save and the bowler's catch. Without a table, or for a clip it does not name, the
// default of 0.4 s stays.
void Fielder::LoadStuntAnimationsXML() {
    const auto table = FielderStuntAnimationsXML::LoadnimationDetails();
    if (!table) return;
    for (const auto& entry : table->animations) {
        for (Stunt& stunt : fielderStunts) {
            if (stunt.animation == entry.animation_name) stunt.ballContactTime = entry.catch_frame_time;
        }
    }
}

// Null when no stunt has the type, and the coroutines then end without a clip. The pointer leads
// into fielderStunts and is held across waits, so that list must not change while a stunt is under
// way.
const Fielder::Stunt* Fielder::GetStuntForStuntType(StuntType type) const {
    std::vector<const Stunt*> kind;
    for (const Stunt& stunt : fielderStunts) {
        if (stunt.stuntType == type) kind.push_back(&stunt);
    }
    if (kind.empty()) return nullptr;
    // The upper bound has to be exclusive: with a single match the draw is between 0 and 1 and
    // must give 0.
    return kind[Utility::Random(0, static_cast<int>(kind.size()))];
}

// Pick-ups other than the two stunt kinds start nothing here. Ball and path go on by reference and
// are read after waits, so both have to outlive the coroutine.
void Fielder::DoStuntCatch(Ball& ball, BallPath& path, Fielder* backupFielder) {
    using enum BallPath::PickupAnimType;
    if (path.pickingType == DynamicStunt) {
        stuntCatchCoroutine = StartRoutine(DynamicStuntCatchCoroutine(ball, path, backupFielder));
    } else if (path.pickingType == FixedStunt) {
        stuntCatchCoroutine = StartRoutine(FixedStuntCatchCoroutine(ball, path, backupFielder));
    }
}

void Fielder::DoStuntDiveWithThrow(Ball& ball, BallPath& path, Fielder* /*backupFielder*/) {
    if (path.pickingType != BallPath::PickupAnimType::FixedStunt) return;
    stuntCatchCoroutine = StartRoutine(FixedStuntDiveWithThrowCoroutine(ball, path));
}

// Moves the end of the path to the hand's contact point, then waits until the clip must start.
// With 1.5 s left and the contact 0.4 s into the clip, he starts after 1.1 s. The end is moved
// first, because the time left is asked of that same waypoint.
Routine Fielder::TimeStunt(const Stunt& stunt, BallPath& path) {
    path.SetLastWaypoint(stunt.ballContactPoint->Position());
    co_await Seconds(path.GetLastWaypointTarget().BallArrivalTimeRemaining() - stunt.ballContactTime);
}

// Putting the name in stuntClip is what lets the frame callbacks answer to this clip; they ignore
// events while it is empty. The backup man gives up only now, as the stunt begins, and not when it
// was planned.
void Fielder::PlayStunt(const Stunt& stunt, Fielder* backupFielder) {
    stuntClip = stunt.animation;
    PlayFresh(stunt.animation);
    if (backupFielder) backupFielder->SetGiveUp(true);
}

Routine Fielder::FixedStuntCatchCoroutine(Ball& /*ball*/, BallPath& path, Fielder* backupFielder) {
    const Stunt* stunt = GetStuntForStuntType(path.stunType);
    if (!stunt) co_return;
    co_await TimeStunt(*stunt, path);
    PlayStunt(*stunt, backupFielder);
}

Routine Fielder::FixedStuntDiveWithThrowCoroutine(Ball& /*ball*/, BallPath& path) {
    const Stunt* stunt = GetStuntForStuntType(path.stunType);
    if (!stunt) co_return;
    co_await TimeStunt(*stunt, path);
    // Nobody is told to give up here, unlike in a catch.
    PlayStunt(*stunt, nullptr);
}

// He first runs to the end of the path. The timing is then that of TimeStunt, but with a turn to
// the ball and a stop of the run between moving the waypoint and waiting.
Routine Fielder::DynamicStuntCatchCoroutine(Ball& ball, BallPath& path, Fielder* backupFielder) {
    const Stunt* stunt = GetStuntForStuntType(path.stunType);
    if (!stunt) co_return;
    // A copy, taken before the waypoint is moved to his hand below, so the run keeps one goal
    // throughout.
    const Vec3 target = path.GetLastWaypointTarget().position;
    // The range is squared, so 2 means about 1.4 units. If he is already that close he takes no
    // step and the run clip never starts; otherwise it is started once, on the first pass.
    for (bool first = true; !SimpleFielderDistanceInRange(target, STUNT_SET_SQR_RANGE); first = false) {
        node->SetLocalPosition(
            MoveTowards(node->LocalPosition(), GroundLocation(target), Time::Delta() * STUNT_RUN_SPEED));
        if (first) PlayRunForwardAnimation();
        TurnTowardsLocation(target);
        co_await NextFrame();
    }
    path.SetLastWaypoint(stunt->ballContactPoint->Position());
    TurnInstantTowardsPos(ball.Position());
    animator->Stop();
    co_await Seconds(path.GetLastWaypointTarget().BallArrivalTimeRemaining() - stunt->ballContactTime);
    PlayStunt(*stunt, backupFielder);
}

void Fielder::TakeInHand(Ball& ball) {
    ball.Hold();
    TurnInstantTowardsPos(ball.OriginPosition());
    ball.node->SetParent(isLeftHandGrab ? figure->LeftHand() : figure->RightHand());
    // The parent is set first: a local position of zero means the hand only once the ball hangs
    // from it.
    ball.node->SetLocalPosition(Vec3(0));
}

// The stunt's frames. Other clips carry the same events, the keeper's takes and the ordinary throws among
// them, and must not be heard as a stunt's.

void Fielder::FielderAnimationFrameReachCallback(std::string_view animationName) {
    if (stuntClip.empty() || animationName != stuntClip) return;
    Ball& ball = *scene.ball;
    TakeInHand(ball);
    isCatchWithReaction = true;
    // The length is read now, while stuntClip still names the clip; the coroutine clears it later.
    postStuntCatchCoroutine =
        StartRoutine(PostStuntCatchCoroutine(ball, animator->ClipLength(stuntClip) - CATCH_REPORT_LEAD));
}

Routine Fielder::PostStuntCatchCoroutine(Ball& ball, float waitTime) {
    co_await Seconds(waitTime);
    // Ends the stunt before the ball is dealt with, so that further events of this clip are no
    // longer heard.
    stuntClip.clear();
    // A ball that has not touched the ground is reported as caught, and one that has is thrown in.
    // The bowler reports it either way.
    if (ball.GroundPitchCount() <= 0 || IsBowler()) {
        scene.fielders->BallCaughtByFielderWithReaction(*this, ball);
    } else {
        ThrowToTarget(GetFielderThrowTargetPosition());
    }
}

// Only takes the ball. stuntClip stays set, since the throw frame of the same clip still has to
// pass this check.
void Fielder::DiveAnimationClipFrameCallback(std::string_view animationName) {
    if (stuntClip.empty() || animationName != stuntClip) return;
    TakeInHand(*scene.ball);
}

void Fielder::FielderThrowAnimationFrameReachCallback(std::string_view animationName) {
    if (stuntClip.empty() || animationName != stuntClip) return;
    // The throw ends the stunt. The ball leaves without a throwing clip, which would cut into the
    // one that is playing.
    stuntClip.clear();
    ThrowWithoutAnim(GetFielderThrowTargetPosition());
}

}  // namespace game
