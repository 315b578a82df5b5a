/*
 * Works out the length of a ball from where it pitches and which catch point it carries to,
 * keeping no state between calls. PickBySide takes sides as SideOfLine measures them, in ascending
 * order, and has LabelBySide name them before it chooses. The other functions stand alone.
 */
#include "game/match/play/bowling/delivery_rules.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

#include "base/log.h"

namespace game {
namespace {

constexpr glm::vec3 RELEASE_POINT{4, 20, -88};
constexpr float LEG_SIDE_LIMIT = 3;
constexpr float SWING_AMOUNT = 5;

// A point exactly on the line, at 0, can only be Straight. The comparison needs the left
// directions to come before Straight in the enumeration and the right ones after it.
bool MayLabel(PitchDirection direction, float side) {
    if (direction == PitchDirection::Straight) return true;
    return direction < PitchDirection::Straight ? side < 0 : side > 0;
}

}  // namespace

glm::vec3 ReleasePointOn(BowlingSide side) {
    return {side == BowlingSide::Left ? -RELEASE_POINT.x : RELEASE_POINT.x, RELEASE_POINT.y, RELEASE_POINT.z};
}

BallLength LengthOf(glm::vec3 pitch, glm::vec3 crease, bool isSpin) {
    if (pitch.z >= crease.z) {
        base::LogInfo("not forward");
        return BallLength::UnKnown;
    }
    const glm::vec3 offset{pitch.x - crease.x, 0, pitch.z - crease.z};
    // Squared, to match the zones. A ball 30 short of the crease and level with it in x gives 900,
    // under 920, and is full; at 31 it gives 961 and is good.
    const float distance = glm::dot(offset, offset);
    for (const LengthZone& zone : LENGTH_ZONES) {
        if (distance < zone.sqrRange) return isSpin ? zone.spin : zone.pace;
    }
    base::LogInfo("dist:{} vshort range:{}", distance, VERY_SHORT_RANGE);
    return BallLength::UnKnown;
}

std::string_view LengthText(BallLength length) {
    constexpr std::string_view TEXTS[] = {BALL_LENGTH_UNKNOWN, BALL_LENGTH_YORKER, BALL_LENGTH_FULL,
                                          BALL_LENGTH_GOOD,    BALL_LENGTH_SHORT,  BALL_LENGTH_VERY_SHORT};
    const auto index = static_cast<std::size_t>(length);
    return index < std::size(TEXTS) ? TEXTS[index] : BALL_LENGTH_UNKNOWN;
}

// Heights drop out of this component. The value also grows with the distance to the pitch, so
// sides taken from different lines cannot be compared by size.
float SideOfLine(glm::vec3 release, glm::vec3 pitch, glm::vec3 point) {
    return glm::cross(pitch - release, point - release).y;
}

std::array<std::optional<std::size_t>, 5> LabelBySide(std::span<const float> sides) {
    using enum PitchDirection;
    constexpr std::ptrdiff_t POINTS_LEFT_OF_LINE = 3;
    // Sides of -9, -6, -3, -1, 2 and 5 put firstRight at 4, so labelling starts at index 1: -6 is
    // Left_2, -3 Left_1, -1 Straight, 2 Right_1 and 5 Right_2. With just -1, 2 and 5, -1 is
    // Left_2, 2 becomes Straight and 5 Right_1.
    const std::ptrdiff_t firstRight = std::ranges::upper_bound(sides, 0.f) - sides.begin();

    std::array<std::optional<std::size_t>, 5> labels;
    const auto label = [&](PitchDirection direction) -> auto& { return labels[static_cast<int>(direction)]; };
    for (std::size_t i = std::max<std::ptrdiff_t>(firstRight - POINTS_LEFT_OF_LINE, 0); i < sides.size();
         ++i) {
        for (const PitchDirection direction : {Left_2, Left_1, Straight, Right_1, Right_2}) {
            if (label(direction) || !MayLabel(direction, sides[i])) continue;
            label(direction) = i;
            break;
        }
    }
    return labels;
}

// Comes back empty only when there are no sides, since the first point that LabelBySide looks at
// gets a label whatever its side.
std::optional<std::size_t> PickBySide(std::span<const float> sides, PitchDirection wanted) {
    using enum PitchDirection;
    const std::array<std::optional<std::size_t>, 5> labels = LabelBySide(sides);
    for (const PitchDirection direction : {wanted, Straight, Left_1, Right_1, Left_2, Right_2}) {
        if (const auto& label = labels[static_cast<int>(direction)]) return label;
    }
    return std::nullopt;
}

glm::vec3 BoundOnLegSide(glm::vec3 target, bool isLeftHand) {
    target.x = isLeftHand ? std::max(target.x, -LEG_SIDE_LIMIT) : std::min(target.x, LEG_SIDE_LIMIT);
    return target;
}

std::optional<float> SwingOf(DeliveryOption option) {
    using enum DeliveryOption;
    switch (option) {
        case RightArm_Fast_OutSwing:
        case LeftArm_Fast_InSwing:
        case RightArm_MedFast_OutSwing:
        case LeftArm_MedFast_InSwing: return SWING_AMOUNT;
        case RightArm_Fast_InSwing:
        case LeftArm_Fast_OutSwing:
        case RightArm_MedFast_InSwing:
        case LeftArm_MedFast_OutSwing: return -SWING_AMOUNT;
        default: return std::nullopt;
    }
}

}  // namespace game
