/*
 * Plays the computer's batting in the nets, from the bowler's decision to the stroke. When auto
 * play is on and the stump controller accepts the delivery, a random angle and loft are turned
 * into a play type and then into one of the batsman's play properties. A routine then moves him
 * sideways if needed and polls his timing frame by frame until the shot is due or too late. The
 * ball is stored before that routine starts, since the routine reads it on later frames. Starting
 * a shot stops the routine of an earlier one.
 */
#include "game/match/play/nets/net_practice_ai_batsman.h"

#include "base/log.h"
#include "base/random.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/nets/net_practice_batting_controller.h"
#include "game/match/play/nets/net_practice_stump_controller.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

/// One ball in so many is lofted.
constexpr int LOFT_ONE_IN = 5;

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // A vector without length has no direction, and dividing by it would give no number. The clamp
    // below does the same service for `acos`, as rounding can push the quotient just past 1.
    if (lengths == 0) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

}  // namespace

void NetPracticeAIBatsman::Reset() {
    playRoutine.Stop();
}

void NetPracticeAIBatsman::BowlerDecidedBallPitchAndDirection(Ball& delivery, Vec3 pitch, Vec3 target,
                                                              BallLength /*length*/) {
    if (!enableAutoPlay) return;
    ball = &delivery;
    if (scene.stumpController->IsRightBall(pitch, target)) PlayShot(pitch, target);
}

void NetPracticeAIBatsman::PlayShot(Vec3 pitch, Vec3 target) {
    const float angle = RandomFloat(0, 360);
    const bool loft = RandomInt(0, LOFT_ONE_IN) == 0;
    const PlayType playType = scene.battingController->GetPlayType(angle, loft, batsman->IsLeftHand());
    const NetPracticeBatsman::PlayProperty* property = GetPlayProperty(playType);
    if (!property) {
        LogError("Error: Unable to find suitable playtypes");
        return;
    }
    playRoutine.Stop();
    playRoutine = StartRoutine(Play(pitch, target, property, angle, ActionTime::Perfect));
}

const NetPracticeBatsman::PlayProperty* NetPracticeAIBatsman::GetPlayProperty(PlayType playType) const {
    const auto& properties = batsman->GetPlayProperties();
    const auto found = std::ranges::find(properties, playType, &NetPracticeBatsman::PlayProperty::playType);
    // The result points into the batsman's own list, and `Play` holds it across frames, so that
    // list must not change while a shot is pending.
    return found == properties.end() ? nullptr : &*found;
}

StrikeResult NetPracticeAIBatsman::RandomResults(std::span<const StrikeResult> results) const {
    return Random().Pick(results);
}

/// He steps across while the angle between the ball's line and his grab point shrinks, then waits for the
/// ball to come into his perfect window.
Routine NetPracticeAIBatsman::Play(Vec3 pitch, Vec3 target, const NetPracticeBatsman::PlayProperty* property,
                                   float angle, ActionTime wanted) {
    if (!property) co_return;
    const Node& grab = *property->grabPoint;
    // The line is measured from the pitch towards the target if the pitch lies in front of the
    // grab point, and otherwise from the target back to the pitch.
    const bool front = Utility::IsFront(grab.Forward(), pitch - grab.Position());
    const Vec3 line = front ? target - pitch : pitch - target;
    const Vec3 from = front ? pitch : target;
    const auto angleAt = [&](Vec3 point) { return AngleBetween(line, point - from); };

    if (angleAt(grab.Position()) > MIN_PLAYABLE_ANGLE) {
        float current = angleAt(grab.Position());
        // Tries a point one unit to either side. With 85 degrees here and 83 on the left, the
        // swipe is `Right`; if neither side is smaller, he stays where he is.
        const float leftAngle = angleAt(grab.Position() - grab.Right());
        const float rightAngle = angleAt(grab.Position() + grab.Right());
        std::optional<SwipeTouch> direction;
        if (current > leftAngle) {
            direction = SwipeTouch::Right;
        } else if (current > rightAngle) {
            direction = SwipeTouch::Left;
        }
        if (direction) {
            float previous = current;
            batsman->Move(SwipeTouch::Begin);
            batsman->Move(*direction);
            while (true) {
                // The first pass compares equal values, so he moves for at least one frame.
                // Through 85, 82, 81 and 83 degrees he stops at 83, the first reading that grows.
                if (current > previous) {
                    batsman->Move(SwipeTouch::End);
                    break;
                }
                previous = current;
                co_await NextFrame();
                current = angleAt(grab.Position());
            }
        }
    }

    // Timing is polled only after the step across has ended. If the perfect window has passed by
    // then, `TooLate` ends the routine without a shot.
    while (true) {
        const ActionTime timing = batsman->GetActionTime(grab, *ball);
        if (timing == wanted) {
            batsman->PlayShot(property->playType, angle);
            co_return;
        }
        if (timing == ActionTime::TooLate) co_return;
        co_await NextFrame();
    }
}

}  // namespace game
