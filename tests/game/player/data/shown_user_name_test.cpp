#include "game/player/data/shown_user_name.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ShownUserName, TheOlderTitlesGuestMarkIsNeverShownAsAName) {
    const struct {
        std::string stored, nickName, shown;
    } CASES[] = {
        {"GUEST$", "GUEST_148668", "GUEST_148668"},
        {"GUEST$", "", "GUEST"},
        {"", "Asha", "Asha"},
        {"", "", "GUEST"},
        {"Asha", "GUEST_148668", "Asha"},
    };
    for (const auto& c : CASES) EXPECT_EQ(ShownUserName(c.stored, c.nickName), c.shown) << c.stored;
}

TEST(ShownUserName, TheOlderRoadsMatchesCallTheUserWhatItsHomeDoes) {
    // Its home reads "PLAYING AS GUEST" over the guest's mark, and a name it was given as it stands.
    EXPECT_EQ(ShownUserName("GUEST$", "Player", true), "GUEST");
    EXPECT_EQ(ShownUserName("GUEST$", "GUEST_148668", true), "GUEST");
    EXPECT_EQ(ShownUserName("GUEST_148668", "Player", true), "GUEST_148668");
}

}  // namespace
}  // namespace game
