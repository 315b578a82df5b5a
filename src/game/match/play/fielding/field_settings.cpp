/*
 * Builds the field settings and the table of rules that SelectableProfiles matches against each
 * other. Places are worked out from an angle and a distance as a right-handed striker sees them,
 * and each setting puts nine men out, split between ring and deep. Both tables are fixed once
 * made, and callers get views of them, not copies.
 */
#include "game/match/play/fielding/field_settings.h"

#include <algorithm>

#include "game/match/play/core/bowling_types.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

/// The men in the deep stand this share of the way to the rope, between where a two and a three end.
constexpr float DEEP_SHARE = 0.9f;

// The kind is only a label: the slip stands among the in-field places of his setting but keeps his
// own kind.
FieldingPosition Ring(float angle, float distance, FieldPosition kind = FieldPosition::Infield) {
    return {kind, angle, world::FromStriker(angle, distance)};
}

// The distance follows the rope at that angle, so the men in the deep are not all equally far out:
// with the rope 600 away, a man stands at 540.
FieldingPosition Deep(float angle) {
    return {FieldPosition::Outfield, angle,
            world::FromStriker(angle, world::RopeDistance(angle) * DEEP_SHARE)};
}

std::vector<FieldingProfile> MakeSettings() {
    // Angles below 180 are the leg side and those above it the off side, so squareLeg is at 80 and
    // point at 280.
    const auto shortFineLeg = Ring(35, 215), squareLeg = Ring(80, 225), midWicket = Ring(120, 250),
               midOn = Ring(160, 300), midOff = Ring(200, 300), extraCover = Ring(225, 270),
               cover = Ring(245, 245), point = Ring(280, 220), shortThirdMan = Ring(325, 215),
               slip = Ring(340, 75, FieldPosition::Slip);
    const auto fineLeg = Deep(30), deepBackwardSquare = Deep(60), deepSquareLeg = Deep(85),
               deepMidWicket = Deep(115), cowCorner = Deep(140), longOn = Deep(165), longOff = Deep(195),
               deepExtraCover = Deep(220), deepCover = Deep(250), deepPoint = Deep(285), thirdMan = Deep(320);

    const std::vector<BowlingType> anyone(BOWLING_TYPES.begin(), BOWLING_TYPES.end());
    std::vector<BowlingType> spin, pace;
    // Every bowling type lands in exactly one of the two lists, so a type added to BOWLING_TYPES
    // finds settings without a change here.
    std::ranges::partition_copy(anyone, std::back_inserter(spin), std::back_inserter(pace), IsSpin);

    using enum ProfileStrength;
    // clang-format off
    return {
        // Two out, for the power play.
        {OF_Balanced, pace, {squareLeg, midWicket, midOn, midOff, cover, point, slip}, {fineLeg, thirdMan}},
        {OF_LegSide, anyone, {shortFineLeg, midWicket, midOff, extraCover, cover, point, shortThirdMan},
                             {deepSquareLeg, longOn}},
        {OF_OffSide, anyone, {shortFineLeg, squareLeg, midWicket, midOn, extraCover, point, shortThirdMan},
                             {longOff, deepCover}},
        // Four out, for the middle overs.
        {OF_Balanced, anyone, {shortFineLeg, midWicket, midOff, cover, point},
                              {deepSquareLeg, longOn, deepCover, thirdMan}},
        // Five out.
        {OF_Balanced, pace, {midWicket, midOff, cover, point}, {fineLeg, deepSquareLeg, longOn, deepCover, thirdMan}},
        {OF_Balanced, spin, {shortFineLeg, midWicket, cover, shortThirdMan},
                            {deepSquareLeg, deepMidWicket, longOn, longOff, deepCover}},
        {OF_OffSide, anyone, {squareLeg, midOn, extraCover, point},
                             {deepMidWicket, longOff, deepCover, deepPoint, thirdMan}},
        {OF_LegSide, anyone, {midWicket, midOff, cover, shortThirdMan},
                             {deepBackwardSquare, deepSquareLeg, deepMidWicket, longOn, deepPoint}},
        {OF_Straight, anyone, {squareLeg, midWicket, extraCover, point},
                              {deepBackwardSquare, cowCorner, longOn, longOff, deepExtraCover}},
    };
    // clang-format on
}

}  // namespace

std::span<const FieldingProfile> FieldSettings() {
    // Made on the first call and kept for good. FieldingProfiles holds plain pointers to these
    // elements, so the vector must not be rebuilt or resized.
    static const std::vector<FieldingProfile> settings = MakeSettings();
    return settings;
}

// Each row gives the length of match, the completed overs from which it holds, and the most men in
// the deep. The 6 for twenty overs therefore takes effect in the seventh over. Each length listed
// has a row from 0, without which no setting could be chosen at the start.
std::span<const FieldingProfile::Properties> FieldingRules() {
    using enum MatchOvers;
    // clang-format off
    static constexpr FieldingProfile::Properties RULES[] = {
        {Overs_50, 0, 2}, {Overs_50, 10, 4}, {Overs_50, 40, 5},
        {Overs_20, 0, 2}, {Overs_20, 6, 5},
        {Overs_15, 0, 2}, {Overs_15, 4, 5},
        {Overs_10, 0, 2}, {Overs_10, 3, 5},
        // A match this short is all slog overs.
        {Overs_5, 0, 5}, {Overs_4, 0, 5}, {Overs_3, 0, 5}, {Overs_2, 0, 5}, {Overs_1, 0, 5},
    };
    // clang-format on
    return RULES;
}

}  // namespace game
