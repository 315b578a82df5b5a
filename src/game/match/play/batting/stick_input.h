// Turns the direction of a stick into a shot angle, and tells when a held stick has settled on one.
#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace game {

/// Up is 180, straight back past the bowler; down is 0, right 90 and left 270. None inside the dead zone.
std::optional<float> StickAngle(glm::vec2 stick);

/// A stick held still, or turned at an even rate, fires on its eleventh steady reading.
class SteadyStick {
public:
    /// True once the stick has settled.
    bool Read(float angle);
    void Reset() { shotAxisHoldCount = 0; }
    /// How far the aim turned between the last two readings.
    float LastDiff() const { return previousShotAngleDiff; }

private:
    float previousShotAngle = 0;
    float previousShotAngleDiff = 0;
    int shotAxisHoldCount = 0;
};

/// Clockwise from screen up; `isReversed` turns it half round, for a camera at the other end.
float SwipeAngleOf(glm::vec2 swipe, bool isReversed);

}  // namespace game
