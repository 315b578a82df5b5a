/*
 * Turns a pitch point, a pace and a variation into the path that a ball follows, and serves the
 * computer its pitch targets from the tables of one style. Variation and pace must be set before a
 * ball is bowled, as both are read at that moment. The first Bowl records the delivery, works out
 * its swing and hands its own path to the second, which repeats a delivery along a path from the
 * caller.
 */
#include "game/match/play/bowling/bowling.h"

#include "base/random.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/catch_point.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

/// The share of its pace that a ball keeps off the pitch.
constexpr float PACE_OFF_THE_PITCH = 0.85f;

}  // namespace

// The path and the selected option are both read from `style`, so it must stay declared before
// them in the class. A style needs at least one variation, as the first becomes the selection.
Bowling::Bowling(BowlingType type, BowlingAsks asks)
    : asks(std::move(asks)),
      style(StyleOf(type)),
      ballpath(BallPath::Delivery(style.reachTime, style.reachTime)),
      selectedBowlingOption(style.directions.front().option) {}

std::vector<DeliveryOption> Bowling::GetBowlingOptions() const {
    return OptionsOf(style);
}

const std::vector<PitchDirection>& Bowling::GetDirections() const {
    // The search result is used unchecked, so the selected option has to be one of this style's.
    return std::ranges::find(style.directions, selectedBowlingOption, &BowlingDirections::option)->directions;
}

const PitchTarget& Bowling::GetKVRLiveAIPitchTarget(const OverCounts& over, int userMatches) {
    // A forced target returns before the lesson counter moves, so it uses up none of the lesson's
    // balls.
    if (forcePitchTarget) return *forcePitchTarget;
    if (GameData::isGamePlay_FTUE && iBallCountForFTUE < style.lessonPitchTargets.size()) {
        return style.lessonPitchTargets[iBallCountForFTUE++];
    }
    return Random().Pick(ChooseTargetSet(style, over, userMatches));
}

const PitchTarget& Bowling::GetWicket_Bowled_PitchTarget() const {
    return forcePitchTarget ? *forcePitchTarget : Random().Pick(style.bowledPitchTargets);
}

const PitchTarget& Bowling::GetRandomPitchTarget() const {
    return forcePitchTarget ? *forcePitchTarget : Random().Pick(style.randomPitchTargets);
}

const PitchTarget& Bowling::GetBouncerPitchTarget() const {
    if (forcePitchTarget) return *forcePitchTarget;
    return Random().Pick(style.bouncerPitchTargets.empty() ? style.randomPitchTargets
                                                           : style.bouncerPitchTargets);
}

void Bowling::SetSwing() {
    // Both swing fields are written for each delivery, so a computer's ball clears what a player's
    // swinging ball left in the path.
    const std::optional<float> swing = asks.isAIBowling() ? std::nullopt : SwingOf(selectedBowlingOption);
    ballpath.swing = swing.has_value();
    ballpath.swingAmount = swing.value_or(0);
}

void Bowling::Bowl(Ball& ball, Vec3 pitchPoint, Ref<CatchPoint> catchPoint) {
    pitch = pitchPoint;
    target = catchPoint;
    SetSwing();
    Bowl(ball, pitchPoint, catchPoint, ballpath);
}

void Bowling::Bowl(Ball& ball, Vec3 pitchPoint, Ref<CatchPoint> catchPoint, BallPath& path) {
    const Vec3 hand = ball.Position();
    const Vec3 end = BoundOnLegSide(catchPoint->Position(), asks.isLeftHandStriker());
    // A copy of the path keeps the swing that it was bowled with.
    path.SetWaypoint(0, pitchPoint);
    path.SetWaypoint(1, end);
    // With one time for every length, a bouncer would gather pace off the pitch and a yorker lose half of it.
    path.GetLastWaypointTarget().reachTime =
        style.reachTime * (end.z - pitchPoint.z) / (pitchPoint.z - hand.z) / PACE_OFF_THE_PITCH;
    path.SetConstantSpeed(pace.speed);
    ball.FollowBallPath(path, PlayerType::Bowler, hand, false);
}

}  // namespace game
