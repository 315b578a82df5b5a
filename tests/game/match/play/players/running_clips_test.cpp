/*
 * Checks that ChooseRun fills the active running clips from the set that matches the batsman's
 * facing, while the two clips that involve a turn, running again and running back, come from the
 * opposite set.
 */
#include <gtest/gtest.h>

#include "game/match/play/players/batsman.h"

namespace game {
namespace {

TEST(RunningClips, EachFacingPicksItsClipsAndATurnTakesTheOtherFacings) {
    BatsmanClips clips;
    const struct {
        bool backward;
        std::string run, again, stop, reachStop, back, dive;
    } CASES[] = {
        {true, clips.runBWAnimationStr, clips.runAgainFWAnimationStr, clips.stopRunningBWAnimationStr,
         clips.reachStopRunningBWAnimationStr, clips.runBackFWAnimationStr, clips.runDiveBWAnimationStr},
        {false, clips.runFWAnimationStr, clips.runAgainBWAnimationStr, clips.stopRunningFWAnimationStr,
         clips.reachStopRunningFWAnimationStr, clips.runBackBWAnimationStr, clips.runDiveFWAnimationStr},
    };
    // One clips object serves both rows, so the second ChooseRun has to overwrite all six names
    // the first one set. The expected names were copied into the rows beforehand.
    for (const auto& each : CASES) {
        clips.ChooseRun(each.backward);
        EXPECT_EQ(clips.runAnimationStr, each.run) << each.backward;
        EXPECT_EQ(clips.runAgainAnimationStr, each.again) << each.backward;
        EXPECT_EQ(clips.stopRunningAnimationStr, each.stop) << each.backward;
        EXPECT_EQ(clips.reachStopRunningAnimationStr, each.reachStop) << each.backward;
        EXPECT_EQ(clips.runBackAnimationStr, each.back) << each.backward;
        EXPECT_EQ(clips.runDiveAnimationStr, each.dive) << each.backward;
    }
}

}  // namespace
}  // namespace game
