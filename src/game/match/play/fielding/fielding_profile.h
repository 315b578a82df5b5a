// A field setting: where the nine fielders other than bowler and keeper stand, and the angles and gaps that
// the striker sees between them. Places are authored for a right-hander and mirrored for a left-hander.
#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <span>
#include <vector>

#include "game/match/play/core/fielding_types.h"

namespace game {

struct Shot;

struct FieldingPosition {
    FieldPosition fieldPos;
    /// As a right-handed striker sees it, whoever is on strike.
    float angle;
    glm::vec3 position;
};

/// `Right` holds the angles in (0, 180].
enum class GapSide { Left, Right };

struct FieldingGapAngle {
    /// 1 for the widest gap of its side; equal widths share a rank.
    int rank = 0;
    /// The row of the shot table that plays into the gap.
    float fromAngle = 0;
    float toAngle = 0;
    float gapAngle = 0;
    float wide = 0;
    /// The places on either side of the gap, in the order of rising angle.
    FieldingPosition fielder1;
    FieldingPosition fielder2;
};

/// Degrees from +z towards +x, from 0 to just under 360.
float FindAngle(glm::vec3 from, glm::vec3 to);

/// The width of the gap that runs from one angle up to the other, through 360 if need be.
float GetWide(float angle1, float angle2);

class FieldingProfile {
public:
    enum class FieldType { InField, OutField, All };
    /// Named by the men in the deep; more than nine is `unknown`.
    enum class ProfileType {
        unknown,
        OutField_0_Infield_9,
        OutField_1_Infield_8,
        OutField_2_Infield_7,
        OutField_3_Infield_6,
        OutField_4_Infield_5,
        OutField_5_Infield_4,
        OutField_6_Infield_3,
        OutField_7_Infield_2,
        OutField_8_Infield_1,
        OutField_9_Infield_0
    };
    using ProfileStrength = game::ProfileStrength;
    using AngleMap = std::map<float, FieldingPosition>;

    /// From `startingOver` of a match of that length, a setting may have so many men in the deep.
    struct Properties {
        MatchOvers oversType;
        int startingOver;
        int maxOutFieldCount;
    };

    ProfileStrength profileStrength = ProfileStrength::OF_Balanced;
    std::vector<BowlingType> bowlingTypes;
    std::vector<FieldingPosition> inFieldLocations;
    std::vector<FieldingPosition> outFieldLocations;

    int InFieldCount() const { return static_cast<int>(inFieldLocations.size()); }
    int OutFieldCount() const { return static_cast<int>(outFieldLocations.size()); }
    int LocationsCount() const { return InFieldCount() + OutFieldCount(); }
    ProfileType GetProfileType() const {
        return OutFieldCount() <= 9 ? static_cast<ProfileType>(OutFieldCount() + 1) : ProfileType::unknown;
    }
    ProfileStrength GetProfileStrength() const { return profileStrength; }

    /// The places by a right-hander's angle. Bowler and keeper count as in-field.
    AngleMap StrikerAngles(FieldType type) const;

    /// The places on one side, by the angle at which a batsman of that hand sees them.
    AngleMap GetFieldingAngles(bool isLeftHand, FieldType type, GapSide side) const;

    /// The gaps on one side, widest first.
    std::vector<FieldingGapAngle> GetFieldingGapAngles(bool isLeftHand, FieldType type, GapSide side,
                                                       std::span<const Shot> shots) const;
};

using FieldingProfiles = std::vector<const FieldingProfile*>;

/// The settings that the rules allow for this bowler in this over, in the order of rule, then of setting.
FieldingProfiles SelectableProfiles(std::span<const FieldingProfile> profiles,
                                    std::span<const FieldingProfile::Properties> rules,
                                    BowlingType bowlingType, MatchOvers oversType, int oversComplete);

/// The indexes of the settings with the most men in the deep.
std::vector<int> DeepestProfiles(const FieldingProfiles& profiles);

/// The candidate that has a man nearest to a right-hander's shot: in the deep for a loft, else in the ring.
int ProfileCovering(const FieldingProfiles& profiles, std::span<const int> candidates, float shotAngle,
                    bool isLoft);

/// The captain thinks again as a batsman nears a fifty or a hundred, and at multiples of those scores.
bool IsNearMilestone(int runs);

}  // namespace game
