/*
 * Compares what the fielding controller reports about the standing field with the field setting
 * itself and with the men on the ground. Counts and angles are empty until the first release,
 * since a setting is in force only from then on, so the tests first ask too early and then wait.
 * Counts are checked over several balls. Angles are checked by side, for a right-hander and for
 * the left-hander who must see the same field mirrored.
 */
#include <gtest/gtest.h>

#include <set>
#include "game/match/play/players/fielder.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "support/match_test.h"

namespace {

using namespace game;

class FieldingSide : public support::MatchTest {
protected:
    FielderController& Field() const { return *scene.fielderController; }

    // This asks the men themselves, which gives a count that does not rest on the controller's own
    // figures.
    int MenPlacedIn(bool isInField) const {
        return std::ranges::count_if(Field().NineFielders(), [&](const Ref<Fielder>& fielder) {
            return fielder->IsInField() == isInField;
        });
    }
};

TEST_F(FieldingSide, TheMenInTheRingAndInTheDeepAreCountedAsTheyArePlaced) {
    Load({});
    EXPECT_EQ(Field().GetInfieldersCount() + Field().GetOutfieldersCount(), 0) << "no field is set yet";
    for (int ball = 0; ball < 3; ++ball) {
        ASSERT_TRUE(AwaitRelease());
        // The setting is fetched anew after every release, as the next ball may be bowled to
        // another one.
        const FieldingProfile& setting = *Field().GetCurrentFieldingProfile();
        EXPECT_EQ(Field().GetInfieldersCount(), setting.InFieldCount());
        EXPECT_EQ(Field().GetOutfieldersCount(), setting.OutFieldCount());
        EXPECT_EQ(Field().GetOutfieldersCount(), MenPlacedIn(false));
        EXPECT_EQ(Field().GetInfieldersCount(), MenPlacedIn(true));
        ASSERT_TRUE(AwaitNextBall());
    }
}

// The computer batsman looks at the standing field one side at a time; a left-hander sees it mirrored.
TEST_F(FieldingSide, TheFieldIsReadSideBySideFromTheStandingSettingAndMirroredForALeftHander) {
    Load({});
    using enum GapSide;
    using FieldType = FieldingProfile::FieldType;
    EXPECT_TRUE(Field().GetOutfieldAngles(false, Right).empty()) << "no field is set yet";
    EXPECT_TRUE(Field().GetFieldingGapAngles(false, FieldType::OutField, Left).empty());
    ASSERT_TRUE(AwaitRelease());
    const FieldingProfile& setting = *Field().GetCurrentFieldingProfile();
    // The two sides together must hold every man in the deep once. For the ring below the
    // setting's count is only a lower bound.
    EXPECT_EQ(Field().GetOutfieldAngles(false, Left).size() + Field().GetOutfieldAngles(false, Right).size(),
              size_t(setting.OutFieldCount()));
    EXPECT_GE(Field().GetInfieldAngles(false, Left).size() + Field().GetInfieldAngles(false, Right).size(),
              size_t(setting.InFieldCount()));
    const auto keys = [](const FieldingProfile::AngleMap& map) {
        std::set<int> angles;
        // Angles become whole tenths of a degree, so 45.26 is stored as 453, and sets can be
        // compared without float differences.
        for (const auto& [angle, place] : map) angles.insert(std::lround(angle * 10));
        return angles;
    };
    const auto mirrored = [](std::set<int> angles) {
        std::set<int> flipped;
        // A full turn is 3600 tenths: 450, which is 45 degrees, becomes 3150, or 315 degrees.
        for (const int angle : angles) flipped.insert(3600 - angle);
        return flipped;
    };
    // Mirroring swaps the sides, so the left-hander's left is held against the right-hander's
    // right and the other way round.
    for (const GapSide side : {Left, Right}) {
        const GapSide other = side == Left ? Right : Left;
        EXPECT_EQ(keys(Field().GetOutfieldAngles(true, side)),
                  mirrored(keys(Field().GetOutfieldAngles(false, other))));
        EXPECT_EQ(keys(Field().GetInfieldAngles(true, side)),
                  mirrored(keys(Field().GetInfieldAngles(false, other))));
        for (const FieldingGapAngle& gap : Field().GetFieldingGapAngles(false, FieldType::OutField, side))
            EXPECT_GT(gap.wide, 0);
    }
    // At least one side must have a gap, or the check on widths above would have passed without
    // looking at any.
    EXPECT_FALSE(Field().GetFieldingGapAngles(false, FieldType::OutField, Left).empty() &&
                 Field().GetFieldingGapAngles(false, FieldType::OutField, Right).empty());
}

}  // namespace
