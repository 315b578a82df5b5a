// The computer batsman's search of the field, by tables of settings and gaps.
#include <gtest/gtest.h>

#include "game/match/play/core/world.h"
#include "game/match/play/fielding/gap_search.h"

namespace game {
namespace {

using enum StrikeResult;
using FieldType = FieldingProfile::FieldType;

/// One row a quarter of the way round, each with a ground and a lofted shot for a good length.
const std::vector<Shot> TABLE = {
    {0, 90, {{BallLength::Good, PlayType::Stroke_LegGlance, PlayType::Loft_Scoop}}},
    {90, 180, {{BallLength::Good, PlayType::Stroke_OnDrive, PlayType::Loft_LoftedOnDrive}}},
    {180, 270, {{BallLength::Good, PlayType::Stroke_CoverDrive, PlayType::Loft_LoftedOffDrive}}},
    {270, 360, {{BallLength::Good, PlayType::Stroke_SquareCut, PlayType::Loft_LoftedSquareCut}}},
};

FieldingPosition At(FieldPosition kind, float angle, float distance) {
    return {kind, angle, world::FromStriker(angle, distance)};
}

FieldGap Gap(float from, float to, float middle, float wide, bool first = true, bool second = true) {
    FieldGap gap{{.fromAngle = from, .toAngle = to, .gapAngle = middle, .wide = wide}, {}, {}};
    if (first) gap.fielder1 = At(FieldPosition::Infield, middle - wide / 2, 200);
    if (second) gap.fielder2 = At(FieldPosition::Infield, middle + wide / 2, 200);
    return gap;
}

struct Search {
    FieldingProfile profile;
    base::RandomSource random{7};
    GapSearch Of(GapSide side = GapSide::Right, bool isLeftHand = false) {
        return GapSearch{
            .profile = profile, .shots = TABLE, .isLeftHand = isLeftHand, .side = side, .random = random};
    }
};

TEST(GapSearch, AWideGapIsPlayedWellInsideItWhereTheTableHasAShot) {
    Search s;
    for (int trial = 0; trial < 20; ++trial) {
        const FieldGap gaps[] = {Gap(90, 180, 120, 200)};
        const GapShot shot = s.Of().TryGapAnglePlayTypes(BallLength::Good, GapShotType::Stroke, gaps,
                                                         GapSide::Right, MIN_PLAYABLE_GAP_4);
        ASSERT_TRUE(shot.success);
        EXPECT_GE(shot.shotAngle, 75);
        EXPECT_LE(shot.shotAngle, 165);
        EXPECT_FALSE(shot.gap) << "a shot inside the gap names no gap";
    }
    // Where the table has nothing at the drawn angle, the middle of the gap is played.
    const std::vector<Shot> onlyTheRow = {TABLE[1]};
    GapSearch narrow = s.Of();
    narrow.shots = onlyTheRow;
    s.random.Script({0, 0.99});
    const FieldGap gaps[] = {Gap(90, 180, 120, 200)};
    const GapShot shot =
        narrow.TryGapAnglePlayTypes(BallLength::Good, GapShotType::Stroke, gaps, GapSide::Right, 30);
    ASSERT_TRUE(shot.success);
    EXPECT_EQ(shot.shotAngle, 120);
    EXPECT_EQ(shot.playTypes, std::vector{PlayType::Stroke_OnDrive});
}

TEST(GapSearch, GapsAndFieldersThatLeadIntoTheSweepOrDefenceSectorsFail) {
    Search s;
    const struct {
        std::vector<FieldGap> gaps;
        GapSide side;
        bool success;
        float low, high;
    } cases[] = {
        // Too near the leg side's sweep for a sub-angle, and its middle lies in it.
        {{Gap(0, 90, 30, 200)}, GapSide::Right, false, 30, 30},
        // No list, or an empty one: anywhere square on that side.
        {{}, GapSide::Right, true, 45, 135},
        {{}, GapSide::Left, true, 225, 315},
        // One gap with only the second fielder, at 100: the range is built from his angle, either side of
        // him.
        {{Gap(90, 180, 100, 0, false, true)}, GapSide::Right, true, 45, 180},
        // Too narrow for a four.
        {{Gap(90, 180, 120, 20), Gap(180, 270, 200, 25)}, GapSide::Right, false, 0, 360},
    };
    for (const auto& c : cases) {
        for (int trial = 0; trial < 10; ++trial) {
            const GapShot shot = s.Of(c.side).TryGapAnglePlayTypes(BallLength::Good, GapShotType::Stroke,
                                                                   c.gaps, c.side, MIN_PLAYABLE_GAP_4);
            EXPECT_EQ(shot.success, c.success) << c.gaps.size() << " gaps, angle " << shot.shotAngle;
            if (!c.success) continue;
            EXPECT_GE(shot.shotAngle, c.low);
            EXPECT_LE(shot.shotAngle, c.high);
            EXPECT_EQ(shot.playTypes.size(), 1u) << "ground shots only";
            if (c.gaps.size() == 1)
                EXPECT_TRUE(shot.shotAngle <= 55 || shot.shotAngle >= 145) << shot.shotAngle;
        }
    }
}

TEST(GapSearch, TheRunsWantedChooseTheSearchAndACrowdedRingKeepsAFourOnTheGround) {
    Search s;
    // Two men in the deep, wide apart, and six in the ring: a six is found first; a four rolls.
    for (const float angle : {100.f, 200.f})
        s.profile.outFieldLocations.push_back(At(FieldPosition::Outfield, angle, 500));
    for (const float angle : {60.f, 80.f, 120.f, 240.f, 280.f, 300.f})
        s.profile.inFieldLocations.push_back(At(FieldPosition::Infield, angle, 200));
    const GapShot six = s.Of().GetGapAnglePlayTypes(BallLength::Good, 5);
    ASSERT_TRUE(six.success);
    EXPECT_TRUE(IsSix(six.strikeResult)) << static_cast<int>(six.strikeResult);
    for (const PlayType kind : six.playTypes) EXPECT_TRUE(IsLoftDrive(kind));

    const GapShot four = s.Of().CanPlay4(BallLength::Good);
    ASSERT_TRUE(four.success);
    EXPECT_EQ(four.strikeResult, bp4_rolling);

    // An edge is asked for straight back down the pitch, for either hand.
    const GapShot nick = s.Of(GapSide::Left, true).GetGapAnglePlayTypes(BallLength::Good, -99);
    EXPECT_EQ(nick.strikeResult, bp_nick);
    EXPECT_GE(nick.shotAngle, DEFENCE_SHOT_START_ANGLE);
    EXPECT_LE(nick.shotAngle, DEFENCE_SHOT_END_ANGLE);
    EXPECT_EQ(nick.playTypes, (std::vector{PlayType::Stroke_LegGlance, PlayType::Loft_Scoop}));
}

TEST(GapSearch, ADirectSingleAimsAtAnOutfielderAndADotAtTheRingReportsASingle) {
    Search s;
    s.profile.outFieldLocations.push_back(At(FieldPosition::Outfield, 20, 500));
    s.profile.outFieldLocations.push_back(At(FieldPosition::Outfield, 200, 500));
    s.profile.inFieldLocations.push_back(At(FieldPosition::Infield, 250, 200));
    const GapShot single = s.Of(GapSide::Right).CanPlay1Direct(BallLength::Good);
    ASSERT_TRUE(single.success) << "the fine fielder is filtered out, the one on the other side is not";
    EXPECT_NEAR(single.shotAngle, 200, 0.5f);
    EXPECT_EQ(single.strikeResult, bp1_rolling);

    const GapShot dot = s.Of(GapSide::Left).CanPlay0(BallLength::Good);
    ASSERT_TRUE(dot.success);
    EXPECT_TRUE(dot.strikeResult == bp1_rolling || dot.strikeResult == bp1_onebounce);
    // A length the table has no row for finds no shot, and the dot stays a defence.
    const GapShot none = s.Of(GapSide::Left).CanPlay0(BallLength::Yorker);
    EXPECT_FALSE(none.success);
    EXPECT_EQ(none.strikeResult, bp0_defense);
}

TEST(GapSearch, AWayOutAtTheStumpsMissesOrBowlsAndElsewhereIsACatch) {
    Search s;
    s.profile.outFieldLocations.push_back(At(FieldPosition::Outfield, 120, 500));
    s.profile.outFieldLocations.push_back(At(FieldPosition::Outfield, 240, 500));
    for (int trial = 0; trial < 20; ++trial) {
        const GapShot atStumps = s.Of().GetOut(BallLength::Good, true, DefaultOutResults());
        EXPECT_TRUE(atStumps.strikeResult == bp_unconnected || atStumps.strikeResult == bp_bowled);
        const GapShot wide = s.Of().GetOut(BallLength::Good, false, DefaultOutResults());
        EXPECT_TRUE(wide.strikeResult == bpCatch_outfield || wide.strikeResult == bpCatch_infield);
        ASSERT_TRUE(wide.success);
        EXPECT_TRUE(std::abs(wide.shotAngle - 120) < 0.5f || std::abs(wide.shotAngle - 240) < 0.5f);
    }
}

}  // namespace
}  // namespace game
