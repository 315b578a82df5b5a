/*
 * Converts stick and swipe vectors to angles in degrees, and counts steady readings of a held
 * stick.
 */
#include "game/match/play/batting/stick_input.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace game {
namespace {

constexpr float DEAD_ZONE = 0.01f;
constexpr float STABILIZATION_VALUE = 1;
constexpr int THRESHOLD_COUNT = 10;

}  // namespace

std::optional<float> StickAngle(glm::vec2 stick) {
    if (std::abs(stick.x) <= DEAD_ZONE && std::abs(stick.y) <= DEAD_ZONE) return std::nullopt;
    // atan2 counts from the right, so a quarter turn puts down at 0. Down-left gives -135 + 90 =
    // -45, which wraps to 315.
    const float angle = glm::degrees(std::atan2(stick.y, stick.x)) + 90;
    return angle < 0 ? angle + 360 : angle;
}

// Compares successive changes, not angles, so an even turn counts as steady. Unsteady readings
// leave the count alone; Reset clears it but keeps the last angle.
bool SteadyStick::Read(float angle) {
    const float diff = std::abs(angle - previousShotAngle);
    if (std::abs(diff - previousShotAngleDiff) < STABILIZATION_VALUE) ++shotAxisHoldCount;
    previousShotAngleDiff = diff;
    previousShotAngle = angle;
    return shotAxisHoldCount > THRESHOLD_COUNT;
}

float SwipeAngleOf(glm::vec2 swipe, bool isReversed) {
    // The half turn goes in before the mirroring: a left swipe gives 270, or 360 - (90 + 180) = 90
    // when reversed.
    const float angle = glm::degrees(std::atan2(std::abs(swipe.x), swipe.y)) + (isReversed ? 180 : 0);
    return swipe.x < 0 ? 360 - angle : angle;
}

}  // namespace game
