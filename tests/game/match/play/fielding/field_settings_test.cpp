/*
 * Builds small fields by hand and checks what is worked out from them: the field type, the gaps
 * between deep men and the profile that covers a shot. The ready-made settings are checked too, so
 * that a choice of fields is left for each bowling type. The hand-built profiles hold outfielders
 * only, which keeps the expected angles easy to work out.
 */
#include "game/match/play/fielding/field_settings.h"

#include <gtest/gtest.h>

#include "game/match/play/batting/shot_table.h"
#include "game/match/play/core/bowling_types.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

using FieldType = FieldingProfile::FieldType;

// The infield list stays empty, so a type such as OutField_5_Infield_4 has to come from the number
// of deep men alone.
FieldingProfile WithDeepMenAt(std::initializer_list<float> angles) {
    FieldingProfile profile;
    for (const float angle : angles) {
        profile.outFieldLocations.push_back({FieldPosition::Outfield, angle, world::FromStriker(angle, 400)});
    }
    return profile;
}

TEST(FieldSettings, EveryBowlerHasAFieldFromTheFirstOverOfEveryMatch) {
    for (const FieldingProfile& profile : FieldSettings()) {
        EXPECT_EQ(profile.StrikerAngles(FieldType::All).size(), 11u);
        EXPECT_GE(profile.OutFieldCount(), 2);
    }
    for (const BowlingType type : BOWLING_TYPES) {
        for (int overs = 0; overs <= static_cast<int>(MatchOvers::Overs_1); ++overs) {
            const auto profiles =
                SelectableProfiles(FieldSettings(), FieldingRules(), type, MatchOvers(overs), 0);
            EXPECT_GE(DeepestProfiles(profiles).size(), 2u) << NameOf(type) << overs;
        }
    }
}

TEST(FieldSettings, GapsAreRankedBySideAndMirroredForALeftHander) {
    const FieldingProfile profile = WithDeepMenAt({12, 32, 132, 200, 340});
    EXPECT_EQ(profile.GetProfileType(), FieldingProfile::ProfileType::OutField_5_Infield_4);
    EXPECT_EQ(WithDeepMenAt({}).GetProfileType(), FieldingProfile::ProfileType::OutField_0_Infield_9);
    EXPECT_EQ(WithDeepMenAt({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}).GetProfileType(),
              FieldingProfile::ProfileType::unknown);
    const auto right =
        profile.GetFieldingGapAngles(false, FieldType::OutField, GapSide::Right, GetShotsList());
    // The widest gap comes first: 132 - 32 = 100 wide. The last is the one from 12 to 32, whose
    // middle is 22.
    ASSERT_EQ(right.size(), 3u);
    EXPECT_NEAR(right[0].wide, 100, 0.01);
    EXPECT_NEAR(right[2].gapAngle, 22, 0.01);
    EXPECT_EQ(right[2].rank, 3);

    const auto left = profile.GetFieldingGapAngles(false, FieldType::OutField, GapSide::Left, GetShotsList());
    // This gap runs across zero, from 340 round to 12, so it is 32 wide and its middle is 340 + 16
    // = 356.
    EXPECT_NEAR(left.back().gapAngle, 356, 0.01);

    const auto mirrored =
        profile.GetFieldingGapAngles(true, FieldType::OutField, GapSide::Left, GetShotsList());
    // The gap with its middle at 22 moves to 360 - 22 = 338, but its fielder keeps the angle he
    // really stands at.
    EXPECT_NEAR(mirrored[2].gapAngle, 338, 0.01);
    EXPECT_EQ(mirrored[2].fielder1.angle, 32);
    EXPECT_EQ(mirrored[2].fromAngle, 300);
}

TEST(FieldSettings, TheDeepestFieldThatCoversTheLastShotIsChosen) {
    const FieldingProfile thin = WithDeepMenAt({100, 200}), legSide = WithDeepMenAt({60, 95, 150}),
                          offSide = WithDeepMenAt({200, 250, 300});
    const FieldingProfiles profiles = {&thin, &legSide, &offSide};
    const std::vector<int> deepest = DeepestProfiles(profiles);
    EXPECT_EQ(deepest, (std::vector{1, 2}));
    // Results are indices into `profiles`, not into `deepest`. The leg-side field has a man at 95,
    // five degrees from this shot, while the other's nearest is at 200.
    EXPECT_EQ(ProfileCovering(profiles, deepest, 100, true), 1);
    EXPECT_EQ(ProfileCovering(profiles, deepest, 240, true), 2);
    // Along the ground only bowler and keeper count, and the tie goes to the first.
    EXPECT_EQ(ProfileCovering(profiles, deepest, 240, false), 1);

    for (const int runs : {47, 49, 94, 99, 198}) EXPECT_TRUE(IsNearMilestone(runs));
    for (const int runs : {0, 50, 100}) EXPECT_FALSE(IsNearMilestone(runs));
}

}  // namespace
}  // namespace game
