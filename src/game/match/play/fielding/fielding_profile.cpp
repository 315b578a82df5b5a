/*
 * Measures the angles and gaps between the men of a setting, and narrows the settings down to
 * those a captain may use. StrikerAngles underlies the measuring: it keys places by a
 * right-hander's angle, and the public queries mirror the result for a left-hander. On the
 * choosing side, SelectableProfiles makes a list of pointers into the caller's settings, which
 * must outlive it; DeepestProfiles and ProfileCovering then answer with indexes into that list.
 */
#include "game/match/play/fielding/fielding_profile.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/match/play/batting/shot_table.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

constexpr FieldingPosition BOWLER{FieldPosition::Bowler, 180, world::LOWER_STUMPS};
constexpr FieldingPosition KEEPER{FieldPosition::Keeper, 0, world::UPPER_STUMPS};

// Exactly 0 counts as left, 180 as right.
GapSide SideOf(float angle) {
    return angle > 0 && angle <= 180 ? GapSide::Right : GapSide::Left;
}

/// A left-hander has on his right what a right-hander has on his left.
GapSide AuthoredSide(GapSide side, bool isLeftHand) {
    if (!isLeftHand) return side;
    return side == GapSide::Left ? GapSide::Right : GapSide::Left;
}

std::vector<FieldingGapAngle> GapsOn(GapSide side, const FieldingProfile::AngleMap& places) {
    std::vector<FieldingGapAngle> gaps;
    for (auto place = places.begin(); place != places.end(); ++place) {
        // The last place pairs with the first, which closes the circle.
        const auto next = std::next(place) == places.end() ? places.begin() : std::next(place);
        const float wide = GetWide(place->first, next->first);
        // A gap belongs to the side its middle is on. From 340 to 35 it is 55 wide, and the
        // middle, 367.5, wraps to 7.5, so the gap is on the right.
        const float middle = std::fmod(place->first + wide / 2, 360.f);
        if (SideOf(middle) != side) continue;
        gaps.push_back(
            {.gapAngle = middle, .wide = wide, .fielder1 = place->second, .fielder2 = next->second});
    }
    for (FieldingGapAngle& gap : gaps) {
        // One more than the number of wider gaps on this side: widths of 60, 40, 40 and 20 rank 1,
        // 2, 2 and 4.
        gap.rank = 1 + std::ranges::count_if(gaps, [&](const auto& other) { return other.wide > gap.wide; });
    }
    std::ranges::sort(gaps, {}, &FieldingGapAngle::rank);
    return gaps;
}

}  // namespace

float FindAngle(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 line = to - from;
    // The hypotenuse is never negative, so this gives 0 to 180 and cannot tell the sides apart.
    // The sign of x does that: a line straight along -x measures 90 and becomes 270.
    const float angle = glm::degrees(std::atan2(std::hypot(line.x, line.y), line.z));
    return line.x < 0 ? 360 - angle : angle;
}

// From 350 to 20 is 30. Equal angles give 0, not a full circle.
float GetWide(float angle1, float angle2) {
    return angle1 <= angle2 ? angle2 - angle1 : 360 - angle1 + angle2;
}

FieldingProfile::AngleMap FieldingProfile::StrikerAngles(FieldType type) const {
    AngleMap angles;
    const auto add = [&](const FieldingPosition& place) {
        // The first place at an angle keeps it, since emplace does not overwrite. In-field men go
        // in before the deep, so they win a tie.
        angles.emplace(FindAngle(world::STRIKER, place.position), place);
    };
    if (type != FieldType::OutField) {
        std::ranges::for_each(inFieldLocations, add);
        add(BOWLER);
        add(KEEPER);
    }
    if (type != FieldType::InField) std::ranges::for_each(outFieldLocations, add);
    return angles;
}

FieldingProfile::AngleMap FieldingProfile::GetFieldingAngles(bool isLeftHand, FieldType type,
                                                             GapSide side) const {
    AngleMap angles;
    for (const auto& [angle, place] : StrikerAngles(type)) {
        // The side is chosen by authored angles and only then mirrored: a man authored at 280 is
        // on a left-hander's right, under 80. The place itself keeps its authored angle.
        if (SideOf(angle) == AuthoredSide(side, isLeftHand))
            angles.emplace(isLeftHand ? 360 - angle : angle, place);
    }
    return angles;
}

std::vector<FieldingGapAngle> FieldingProfile::GetFieldingGapAngles(bool isLeftHand, FieldType type,
                                                                    GapSide side,
                                                                    std::span<const Shot> shots) const {
    std::vector<FieldingGapAngle> gaps = GapsOn(AuthoredSide(side, isLeftHand), StrikerAngles(type));
    for (FieldingGapAngle& gap : gaps) {
        if (isLeftHand) {
            gap.gapAngle = 360 - gap.gapAngle;
            // Mirroring reverses the order of the angles, so the two men change places to stay in
            // rising order. Width and rank are unaffected.
            std::swap(gap.fielder1, gap.fielder2);
        }
        const auto row = std::ranges::find_if(shots, [&](const Shot& shot) {
            // The upper end is left out, so a gap on the border of two rows goes to the one that
            // starts there.
            return shot.fromAngle <= gap.gapAngle && gap.gapAngle < shot.toAngle;
        });
        // With no row for it, the gap stays in the list with both shot angles at 0.
        if (row == shots.end()) continue;
        gap.fromAngle = row->fromAngle;
        gap.toAngle = row->toAngle;
    }
    return gaps;
}

namespace {

using Rules = std::vector<FieldingProfile::Properties>;

Rules GetFieldingProfilesProperties(std::span<const FieldingProfile::Properties> rules,
                                    MatchOvers oversType) {
    Rules ofMatch;
    std::ranges::copy_if(rules, std::back_inserter(ofMatch), [&](const FieldingProfile::Properties& rule) {
        return rule.oversType == oversType;
    });
    return ofMatch;
}

Rules FilterFieldingProfilesPropertiesByStartingOvers(Rules rules, int oversComplete) {
    // Rules already passed stay in, not just the latest one.
    std::erase_if(rules,
                  [&](const FieldingProfile::Properties& rule) { return rule.startingOver > oversComplete; });
    return rules;
}

/// Adds each setting for the bowler that keeps within the rule's men in the deep, once.
void GetFieldingProfilesByMaximumOutFields(std::span<const FieldingProfile> profiles, BowlingType bowlingType,
                                           int maxOutFieldCount, FieldingProfiles& selectable) {
    for (const FieldingProfile& profile : profiles) {
        const bool isAllowed = std::ranges::count(profile.bowlingTypes, bowlingType) > 0 &&
                               profile.OutFieldCount() <= maxOutFieldCount;
        // Compared by address. A setting with two men out also fits a limit of five, so without
        // this it would be listed again for each later rule.
        if (isAllowed && std::ranges::count(selectable, &profile) == 0) selectable.push_back(&profile);
    }
}

}  // namespace

FieldingProfiles SelectableProfiles(std::span<const FieldingProfile> profiles,
                                    std::span<const FieldingProfile::Properties> rules,
                                    BowlingType bowlingType, MatchOvers oversType, int oversComplete) {
    FieldingProfiles selectable;
    // After 10 of 50 overs, the limit of two adds its settings first, then the limit of four adds
    // those with three or four men out.
    for (const FieldingProfile::Properties& rule : FilterFieldingProfilesPropertiesByStartingOvers(
             GetFieldingProfilesProperties(rules, oversType), oversComplete)) {
        GetFieldingProfilesByMaximumOutFields(profiles, bowlingType, rule.maxOutFieldCount, selectable);
    }
    return selectable;
}

std::vector<int> DeepestProfiles(const FieldingProfiles& profiles) {
    std::vector<int> deepest;
    int most = 0;
    for (int index = 0; index < std::ssize(profiles); ++index) {
        const int count = profiles[index]->OutFieldCount();
        // A new maximum discards the indexes so far: counts of 2, 4, 5 and 5 leave 2 and 3. If
        // nobody has a man out, all the indexes stay.
        if (count > most) deepest.clear();
        most = std::max(most, count);
        if (count == most) deepest.push_back(index);
    }
    return deepest;
}

int ProfileCovering(const FieldingProfiles& profiles, std::span<const int> candidates, float shotAngle,
                    bool isLoft) {
    const auto type = isLoft ? FieldingProfile::FieldType::OutField : FieldingProfile::FieldType::InField;
    // Also the answer when there are no candidates or none has a man of the wanted type.
    int best = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const int candidate : candidates) {
        // In-field places include bowler and keeper, who stand alike in every setting. When one of
        // them is nearest to the shot, the first candidate is taken.
        for (const auto& [angle, place] : profiles[candidate]->StrikerAngles(type)) {
            const float distance = std::abs(angle - shotAngle);
            // On a tie the earlier candidate stays.
            if (distance >= nearest) continue;
            nearest = distance;
            best = candidate;
        }
    }
    return best;
}

bool IsNearMilestone(int runs) {
    constexpr int NERVOUS_SCORES[] = {47, 48, 49, 99, 199, 299, 399};
    // Zero is a multiple of everything, so a batsman yet to score has to be ruled out first. 98
    // counts, as twice 49.
    return runs > 0 && std::ranges::any_of(NERVOUS_SCORES, [&](int score) { return runs % score == 0; });
}

}  // namespace game
