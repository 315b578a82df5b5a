/*
 * Pins throw times that rise in steps with distance, each band including its lower bound; both
 * forms agree below 300, then the one without a wind-up stays at 1.5 until 400 and jumps to 3.5.
 */
#include <gtest/gtest.h>

#include "game/match/play/players/fielder.h"

namespace game {
namespace {

TEST(Throws, ALongerThrowIsLongerInTheAirAndOneWithNoWindUpHasItsOwnBands) {
    const struct {
        float distance, animated, withoutAnim;
    } CASES[] = {{0, 0.5f, 0.5f},      {149.9f, 0.5f, 0.5f}, {150, 1.5f, 1.5f},
                 {299.9f, 1.5f, 1.5f}, {300, 2.25f, 1.5f},   {399.9f, 2.25f, 1.5f},
                 {400, 2.25f, 3.5f},   {500, 3, 3.5f},       {2000, 3, 3.5f}};
    for (const auto& each : CASES) {
        EXPECT_EQ(ThrowTime(each.distance), each.animated) << each.distance;
        EXPECT_EQ(ThrowTimeWithoutAnim(each.distance), each.withoutAnim) << each.distance;
    }
}

}  // namespace
}  // namespace game
