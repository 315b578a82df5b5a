/*
 * Checks the replay's pure rules by table, with no scene or engine running: how fast the batsman's
 * clip is played, how far a six is said to have carried and how wide the camera opens. Each rule
 * is a free function of its arguments, so the cases share no state and can stand in any order.
 */
#include "game/match/show/replays/replay_rules.h"

#include <gtest/gtest.h>

namespace game::replay {
namespace {

// A time of zero or less gives no usable measure, and the clip then keeps its normal speed of 1.
TEST(ReplayRules, AReplayedShotIsSpedUpByHowLongItsClipTakesToTheBall) {
    const struct {
        float frameTime, speed;
    } CASES[] = {{0.8f, 1.5f}, {0.4f, 1}, {0.5f, 1.2f}, {0, 1}, {-1, 1}};
    for (const auto& each : CASES)
        EXPECT_FLOAT_EQ(BatsmanAnimSpeed(each.frameTime), each.speed) << each.frameTime;
}

// The draw is taken away from a middle distance in proportion to the confidence. For bp6_flat the
// middle is 63.5: a draw of 3.7 at full confidence gives 59.8, -3.3 gives 66.8, and 3.7 at a
// confidence of 50 gives 61.65.
TEST(ReplayRules, ASixCarriesByItsKindWithinItsSpreadAndNoOtherResultHasADistance) {
    using enum StrikeResult;
    const struct {
        StrikeResult result;
        float shortest, longest;
    } SIXES[] = {{bp6_flat, 59.8f, 66.8f},
                 {bp6_parabola, 64.8f, 71.8f},
                 {bp6_tower, 76.8f, 83.8f},
                 {bp6_longest, 91.8f, 98.8f}};
    for (const auto& six : SIXES) {
        // The widest draw carries least; a confidence of nought counts as full.
        for (const float confidence : {100.f, 0.f}) {
            EXPECT_NEAR(*SixDistance(six.result, confidence, 3.7f), six.shortest, 1e-4) << int(six.result);
            EXPECT_NEAR(*SixDistance(six.result, confidence, -3.3f), six.longest, 1e-4) << int(six.result);
        }
        EXPECT_NEAR(*SixDistance(six.result, 50, 3.7f), six.shortest + 3.7f / 2, 1e-4);
    }
    for (const StrikeResult other : {bp4_rolling, bpCatch_outfield, bp_none})
        EXPECT_FALSE(SixDistance(other, 100, 0)) << int(other);
    EXPECT_EQ(SixDistanceText(66.24f), "SIX DISTANCE: 66.2 meters");
    EXPECT_EQ(SixDistanceText(80), "SIX DISTANCE: 80.0 meters");
}

// The angle runs evenly over the squared distance, from 40 at 0 to 8 at 200000, so 100000 gives
// 24. Beyond either end it is held.
TEST(ReplayRules, TheCameraOpensUpAsTheBallComesClose) {
    const struct {
        float sqrDistance, fov;
    } CASES[] = {{0, 40}, {100000, 24}, {200000, 8}, {900000, 8}, {-5, 40}};
    for (const auto& each : CASES)
        EXPECT_FLOAT_EQ(ReplayFieldOfView(each.sqrDistance, 8, 40), each.fov) << each.sqrDistance;
}

}  // namespace
}  // namespace game::replay
