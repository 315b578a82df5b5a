// The ground as the field-setting panel's markers feel it: the rope, the ring, and the places where no
// fielder may stand. Also the places a marker may be dropped on, and their snapping.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "game/match/play/fielding/fielding_profile.h"
#include "game/records/fwd.h"

namespace game {

/// Layers of the panel's markers and their zones, and the top view's own layer for the automatic
/// settings' map, which no other camera draws.
inline constexpr int FIELDER_MARK_LAYER = 12;
inline constexpr int FIELDING_ZONES_LAYER = 13;
inline constexpr int MINIMAP_LAYER = 17;
inline constexpr const char* MINIMAP_MASK_NAME = "Minimap";

/// The six zones, switched on only while a marker is being dragged.
struct FieldingZones {
    Ref<Trigger> groundLimitsCollider;
    Ref<Trigger> innerRingCollider;
    Ref<Trigger> pitchLineCollider;
    Ref<Trigger> behindKeeperCollider;
    Ref<Trigger> behindBowlerCollider;
    Ref<Trigger> behindSquareLegUmpireCollider;
    /// Where the square-leg umpire's zone stands for a left- and a right-handed striker.
    Ref<Node> leftSideSquareLeftUmpirePos;
    Ref<Node> rightSideSquareLeftUmpirePos;

    static FieldingZones Create(Ref<Node> parent);
    void Enable(bool enable) const;
    /// Whether a right-hander's place lies in a zone where nobody may stand; a left-hander's are mirrored.
    static bool IsRestricted(Vec3 point);
};

/// Squared: a drop farther than this from every place leaves the fielder where he stood.
inline constexpr float SNAP_SQR_RANGE = 5000;

/// Every place of every automatic setting, with the same kind and angle, and more in the ring and in the
/// deep at every 15 degrees round the striker. As a right-hander sees them.
std::vector<FieldingPosition> SnapPositions();

/// The nearest place to the point that nobody in `held` stands on, if it is near enough.
std::optional<FieldingPosition> NearestSnapPosition(std::span<const FieldingPosition> places, Vec3 point,
                                                    std::span<const Vec3> held);

/// A place as it stands on the ground for this striker.
inline Vec3 PlaceFor(const FieldingPosition& place, bool isLeftHandStriker) {
    return place.position * Vec3(isLeftHandStriker ? -1 : 1, 1, 1);
}

}  // namespace game
