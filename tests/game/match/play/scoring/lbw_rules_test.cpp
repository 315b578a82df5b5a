/*
 * Checks LBWDetector's static answers at their exact bounds: whether a point is in line with the
 * stumps, whether it pitched on the right side of leg stump for each hand, and whether the ball
 * was near enough to the stumps.
 */
#include <gtest/gtest.h>

#include "game/match/play/core/world.h"
#include "game/match/play/scoring/lbw_detector.h"

namespace game {
namespace {

TEST(LBWRules, TheLineRunsAlongTheTopsOfTheOuterStumps) {
    constexpr float EDGE = world::STUMPS_WIDTH / 2;
    constexpr float TOP = world::STUMPS_HEIGHT;
    const struct {
        Vec3 position;
        bool inLine, rightHanderPitchedInLine, leftHanderPitchedInLine;
    } CASES[] = {
        {{0, 3, 90}, true, true, true},
        {{EDGE, TOP, 90},
         true,
         false,
         true},  // on the right-hander's leg stump: in line, but pitched outside
        {{-EDGE, TOP, 90}, true, true, false},
        {{0, TOP + 0.01f, 90}, false, true, true},
        {{1.3f, 3, 90}, false, false, true},  // the ball's width no longer counts
        {{-1.3f, 3, 90}, false, true, false},
        {{-20, 0, 60}, false, true, false},  // well outside off: pitched in line for a right-hander
    };
    // Being in line takes in both edges and the top, while the leg-stump test excludes its own
    // edge: x = EDGE fails a right-hander and -EDGE a left-hander.
    for (const auto& each : CASES) {
        const Vec3 at = each.position;
        EXPECT_EQ(LBWDetector::IsPositionInLine(at), each.inLine) << at.x << " " << at.y;
        EXPECT_EQ(LBWDetector::IsPositionWithinLegStump(at, false), each.rightHanderPitchedInLine) << at.x;
        EXPECT_EQ(LBWDetector::IsPositionWithinLegStump(at, true), each.leftHanderPitchedInLine) << at.x;
    }
}

TEST(LBWRules, TheUmpireWantsTheBallCloserToTheStumpsThanThePlayers) {
    // The flag picks the limit. With true, 8 itself is already too far.
    EXPECT_FALSE(LBWDetector::IsWithinStumpRange(8, true));
    EXPECT_TRUE(LBWDetector::IsWithinStumpRange(7.99f, true));
    EXPECT_TRUE(LBWDetector::IsWithinStumpRange(8, false));
    EXPECT_FALSE(LBWDetector::IsWithinStumpRange(25, false));
}

}  // namespace
}  // namespace game
