/*
 * Filters the catch points by length, orders them by their side of the line of delivery and lets
 * PickBySide choose among them. The release point must be set first, or the line starts from the
 * origin.
 */
#include "game/match/play/bowling/bowling_direction_pointer.h"

#include <map>

#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/catch_point.h"

namespace game {

Ref<CatchPoint> BowlingDirectionPointer::GetCatchPoint(Vec3 pitch, BallLength length,
                                                       PitchDirection direction) const {
    std::vector<Ref<CatchPoint>> points = pointsHolder->GetAllInChildren<CatchPoint>();
    const auto isForAnotherLength = [&](const Ref<CatchPoint>& point) {
        return point->Info() != LengthText(length);
    };
    // Without the all_of test, a length that no point carries would empty the list.
    if (!std::ranges::all_of(points, isForAnotherLength)) std::erase_if(points, isForAnotherLength);

    // Of two points on the same line, the first is kept.
    std::map<float, Ref<CatchPoint>> bySide;
    // The map sorts by side, so `sides` is ascending and free of duplicates.
    for (const Ref<CatchPoint>& point : points)
        bySide.emplace(SideOfLine(ballReleasePoint, pitch, point->Position()), point);
    std::vector<float> sides;
    for (const auto& [side, point] : bySide) sides.push_back(side);

    const std::optional<std::size_t> picked = PickBySide(sides, direction);
    return picked ? bySide.at(sides[*picked]) : nullptr;
}

}  // namespace game
