/*
 * Checks that the controller's counts of infielders and outfielders match both the field setting
 * and the men actually placed.
 */
#include <gtest/gtest.h>

#include "game/match/fielding/fielder.h"
#include "game/match/fielding/fielder_controller.h"
#include "support/match_test.h"

namespace {

using namespace game;

class FieldingSide : public support::MatchTest {
protected:
    FielderController& Field() const { return *scene.fielderController; }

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
        // Read again after each release, since the setting may differ from ball to ball. The
        // counts are compared with the profile and then with each fielder's own flag, so a man
        // standing in the wrong zone shows up even if the profile's totals agree.
        const FieldingProfile& setting = *Field().GetCurrentFieldingProfile();
        EXPECT_EQ(Field().GetInfieldersCount(), setting.InFieldCount());
        EXPECT_EQ(Field().GetOutfieldersCount(), setting.OutFieldCount());
        EXPECT_EQ(Field().GetOutfieldersCount(), MenPlacedIn(false));
        EXPECT_EQ(Field().GetInfieldersCount(), MenPlacedIn(true));
        ASSERT_TRUE(AwaitNextBall());
    }
}

}  // namespace
