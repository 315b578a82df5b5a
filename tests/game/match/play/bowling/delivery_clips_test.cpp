/*
 * Asks the style of each bowling type for its clip on both sides and checks the arm in the name
 * and the release time.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/match/play/bowling/bowling_style.h"
#include "game/match/play/figures/figure.h"
#include "support/engine_test.h"

namespace game {
namespace {

using DeliveryClips = support::EngineTest;

/// A missing clip is a fault, which fails the test.
TEST_F(DeliveryClips, EveryKindOfBowlerHasHisOwnDeliveryFromEachSideAndLetsGoOfTheBall) {
    std::set<std::string> clips;
    for (const BowlingType type : BOWLING_TYPES) {
        for (const BowlingSide side : {BowlingSide::Left, BowlingSide::Right}) {
            const std::string clip = StyleOf(type).Clip(side);
            SCOPED_TRACE(clip);
            EXPECT_TRUE(clip.starts_with(StyleOf(type).IsLeftArm() ? "g_bwl_left_arm_" : "g_bwl_right_arm_"));
            EXPECT_GT(Figure::ReleaseOf(clip).time, 0);
            clips.insert(clip);
        }
    }
    // The set drops repeated names, so two types or two sides sharing a clip would leave it short
    // of two per type.
    EXPECT_EQ(clips.size(), 2 * BOWLING_TYPES.size());
}

}  // namespace
}  // namespace game
