/*
 * Builds six trigger volumes under one holder node and works out by plain arithmetic where a
 * dropped fielder marker may land. The triggers and IsRestricted read the same box constants, so
 * both agree on the four forbidden boxes. SnapPositions gathers the candidate places in a
 * right-hander's frame, and NearestSnapPosition picks one of them for a dropped point. It compares
 * coordinates directly, so the point and the held places must be in the same frame as the
 * candidates.
 */
#include "game/match/play/fielding/fielding_zones.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "game/match/play/core/world.h"
#include "game/match/play/fielding/field_settings.h"

namespace game {
namespace {

/// Tall enough for a dragged disc, which floats a little above the ground.
constexpr float ZONE_HEIGHT = 40;

struct Zone {
    Vec3 center;
    Vec3 size;
};
constexpr Zone PITCH{{0, 0, 0}, {40, ZONE_HEIGHT, 220}};
// Starts where the pitch box ends: z runs from 205 - 95 = 110 to 300, so no strip stays open
// between the two. The bowler's box mirrors it.
constexpr Zone BEHIND_KEEPER{{0, 0, 205}, {90, ZONE_HEIGHT, 190}};
constexpr Zone BEHIND_BOWLER{{0, 0, -205}, {90, ZONE_HEIGHT, 190}};
/// For a right-handed striker, at and behind the umpire at square leg.
constexpr Zone SQUARE_LEG_UMPIRE{{170, 0, 95}, {100, ZONE_HEIGHT, 70}};

constexpr float SNAP_ANGLE_STEP = 15;
constexpr float INNER_SNAP_DISTANCES[] = {150, 230};
constexpr float OUTER_SNAP_SHARES[] = {0.75f, 0.92f};
/// Squared: one fielder is on a place when he stands this close to it.
constexpr float HOLDS_SQR_RANGE = 1;

Ref<Trigger> AddZone(Node& parent, std::string name, engine::TriggerShape shape, Vec3 at = Vec3(0)) {
    // The name is copied into the child first and moved into the tag afterwards; the other order
    // would pass on a moved-from string.
    const Ref<Node> zone = parent.AddChild(name, at);
    zone->tag = std::move(name);
    zone->layer = FIELDING_ZONES_LAYER;
    const Ref<Trigger> trigger = zone->Add<Trigger>(shape);
    trigger->layerMask = engine::LayerMask(FIELDER_MARK_LAYER);
    return trigger;
}

Ref<Trigger> AddBox(Node& parent, std::string name, const Zone& zone) {
    return AddZone(parent, std::move(name), engine::BoxShape{zone.size}, zone.center);
}

// Sizes are full extents, so each is halved, and height is ignored. The edges count as inside: x =
// 20 is still on the 40 wide pitch.
bool IsIn(const Zone& zone, Vec3 point) {
    const Vec3 offset = glm::abs(WithY(point - zone.center, 0));
    return offset.x <= zone.size.x / 2 && offset.z <= zone.size.z / 2;
}

}  // namespace

FieldingZones FieldingZones::Create(Ref<Node> parent) {
    const Ref<Node> holder = parent->AddChild("ManualFieldingColliders");
    FieldingZones zones{
        .groundLimitsCollider = AddZone(*holder, "groundLimits", engine::SphereShape{world::ROPE_RADIUS}),
        .innerRingCollider =
            AddZone(*holder, "innerRingLimits",
                    engine::CapsuleShape{world::RING_RADIUS, world::LOWER_STUMPS, world::UPPER_STUMPS}),
        .pitchLineCollider = AddBox(*holder, "pitchLine", PITCH),
        .behindKeeperCollider = AddBox(*holder, "behindKeeper", BEHIND_KEEPER),
        .behindBowlerCollider = AddBox(*holder, "behindBowler", BEHIND_BOWLER),
        .behindSquareLegUmpireCollider = AddBox(*holder, "behindSquareLegUmpire", SQUARE_LEG_UMPIRE),
        .leftSideSquareLeftUmpirePos =
            holder->AddChild("leftSideSquareLeftUmpirePos", SQUARE_LEG_UMPIRE.center * Vec3(-1, 1, 1)),
        .rightSideSquareLeftUmpirePos =
            holder->AddChild("rightSideSquareLeftUmpirePos", SQUARE_LEG_UMPIRE.center),
    };
    // Zones start switched off. Enable leaves the two umpire position nodes alone, since they are
    // plain markers without a trigger.
    zones.Enable(false);
    return zones;
}

void FieldingZones::Enable(bool enable) const {
    for (const Ref<Trigger>& zone :
         {groundLimitsCollider, innerRingCollider, pitchLineCollider, behindKeeperCollider,
          behindBowlerCollider, behindSquareLegUmpireCollider})
        zone->SetActive(enable);
}

// The square-leg box is tested on the right-hander's side only: (170, 0, 95) is restricted, while
// (-170, 0, 95) is not.
bool FieldingZones::IsRestricted(Vec3 point) {
    return std::ranges::any_of(
        std::initializer_list<Zone>{PITCH, BEHIND_KEEPER, BEHIND_BOWLER, SQUARE_LEG_UMPIRE},
        [&](const Zone& zone) { return IsIn(zone, point); });
}

std::vector<FieldingPosition> SnapPositions() {
    std::vector<FieldingPosition> places;
    const auto add = [&](const FieldingPosition& place) {
        // All three fields must match exactly, so one spot listed under two angles or two kinds
        // stays in the list twice.
        const bool known = std::ranges::any_of(places, [&](const FieldingPosition& other) {
            return other.fieldPos == place.fieldPos && other.angle == place.angle &&
                   other.position == place.position;
        });
        if (!known) places.push_back(place);
    };
    // Places from the settings go in without a zone test; only the computed ones below are tested.
    for (const FieldingProfile& setting : FieldSettings()) {
        std::ranges::for_each(setting.inFieldLocations, add);
        std::ranges::for_each(setting.outFieldLocations, add);
    }
    for (float angle = 0; angle < 360; angle += SNAP_ANGLE_STEP) {
        for (const float distance : INNER_SNAP_DISTANCES) {
            const Vec3 at = world::FromStriker(angle, distance);
            if (!FieldingZones::IsRestricted(at)) add({FieldPosition::Infield, angle, at});
        }
        // Shares keep the deep places inside the rope at each angle: where it is 300 away they
        // give 225 and 276.
        for (const float share : OUTER_SNAP_SHARES) {
            const Vec3 at = world::FromStriker(angle, share * world::RopeDistance(angle));
            if (!FieldingZones::IsRestricted(at)) add({FieldPosition::Outfield, angle, at});
        }
    }
    return places;
}

std::optional<FieldingPosition> NearestSnapPosition(std::span<const FieldingPosition> places, Vec3 point,
                                                    std::span<const Vec3> held) {
    const FieldingPosition* nearest = nullptr;
    float nearestSqrDistance = std::numeric_limits<float>::max();
    for (const FieldingPosition& place : places) {
        // Heights are flattened so that a marker floating above its place still holds it.
        const bool taken = std::ranges::any_of(held, [&](Vec3 other) {
            return SqrDistance(WithY(other, 0), WithY(place.position, 0)) < HOLDS_SQR_RANGE;
        });
        const float sqrDistance = SqrDistance(place.position, point);
        // The strict comparison keeps the earlier place on a tie, so the order of the list
        // matters.
        if (!taken && sqrDistance < nearestSqrDistance) {
            nearest = &place;
            nearestSqrDistance = sqrDistance;
        }
    }
    // Nothing is found when the list is empty or each place is taken. The range is squared, about
    // 70.7 units: 70 away gives 4900 and snaps, 71 gives 5041 and does not.
    if (!nearest || nearestSqrDistance >= SNAP_SQR_RANGE) return std::nullopt;
    return *nearest;
}

}  // namespace game
