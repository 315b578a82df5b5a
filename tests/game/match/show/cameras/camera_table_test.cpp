/*
 * Checks that the optional loops column of the camera table is read as yes or no, and that another
 * word is refused with the file, line and column.
 */
#include <gtest/gtest.h>

#include "game/match/show/cameras/camera_move.h"

namespace game {
namespace {

TEST(CameraTable, ALoopsColumnMarksTheClipsThatLoopAndTakesOnlyYesOrNo) {
    const std::string head =
        "list | from angle | from distance | from height | from aim | to angle | to distance | to height | "
        "to aim | seconds | loops\n";
    const auto lists = ReadCameraClips(head +
                                           "round | -25 | 620 | 170 | 85 | 335 | 620 | 170 | 85 | 110 | yes\n"
                                           "oneMan | -25 | 48 | 9 | 10 | 15 | 36 | 11 | 11 | 6 | no\n",
                                       "cameras.txt");
    EXPECT_TRUE(lists.at("round").front().loops);
    EXPECT_FALSE(lists.at("oneMan").front().loops);
    try {
        ReadCameraClips(head + "round | -25 | 620 | 170 | 85 | 335 | 620 | 170 | 85 | 110 | always\n",
                        "cameras.txt");
        // Reached only if nothing was thrown; without it a reader that accepts the word would
        // pass.
        ADD_FAILURE() << "a loop that is neither yes nor no";
    } catch (const std::runtime_error& refused) {
        EXPECT_TRUE(std::string_view(refused.what()).starts_with("cameras.txt:2: loops")) << refused.what();
    }
}

}  // namespace
}  // namespace game
