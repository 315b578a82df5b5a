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

}  // namespace
}  // namespace game
