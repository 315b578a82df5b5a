/*
 * Checks the menu's small decision functions one at a time, mostly with values on both sides of
 * the edge where an answer changes. Nothing is launched: the calls take plain arguments and hand
 * back an answer, so the tests share no state and can run in any order.
 */
#include "game/screens/shell/menu_rules.h"

#include <gtest/gtest.h>

#include "game/player/platform/quality_settings_for_game.h"
#include "game/records/data/store_card_data.h"
#include "game/screens/shell/scene_loaders.h"
#include "game/screens/shell/ui_animation_handler.h"

namespace game {
namespace {

TEST(MenuRules, FriendsAreAskedForAtMilestonesUntilThreeHaveCome) {
    // Two friends have come here, so one place is still open. The milestones are not every fifth
    // match: 25 counts, but 5 and 15 do not.
    for (const int matches : {3, 10, 20, 25, 30}) EXPECT_TRUE(IsInviteDue(matches, 2)) << matches;
    for (const int matches : {0, 4, 5, 15, 21, 24}) EXPECT_FALSE(IsInviteDue(matches, 0)) << matches;
    EXPECT_FALSE(IsInviteDue(10, 3));
}

TEST(MenuRules, APlayDayBeginsAtMidnight) {
    // The hour is left out and stays 0, so it is one minute past midnight. The first stamp is only
    // two minutes old and still belongs to the day before.
    const DateTime now({.year = 2030, .month = 6, .day = 2, .minute = 1});
    EXPECT_TRUE(IsNewPlayDay("6/1/2030 11:59:00 PM", now));
    EXPECT_TRUE(IsNewPlayDay("", now));
    EXPECT_FALSE(IsNewPlayDay("6/2/2030 12:00:00 AM", now));
    // A stamp from tomorrow, as after the clock was set back, does not open a new day.
    EXPECT_FALSE(IsNewPlayDay("6/3/2030 1:00:00 AM", now));
}

TEST(MenuRules, PlayWarnsOfFullOrIdleKitBags) {
    EXPECT_EQ(KitBagWarning(0, false), UI_MESSAGE_TYPE::KitBagsNotAvailable);
    EXPECT_EQ(KitBagWarning(2, true), UI_MESSAGE_TYPE::StartTimerForKitBag);
    EXPECT_EQ(KitBagWarning(2, false), std::nullopt);
    EXPECT_EQ(KitBagWarning(3, true), std::nullopt);
}

TEST(MenuRules, TheFirstSquadFollowsTheFlag) {
    const std::pair<const char*, const char*> CASES[] = {{"JM", "WI"},  {"UK", "ENG"}, {"ZA", "RSA"},
                                                         {"PK", "IND"}, {"GO", "IND"}, {"", "IND"}};
    for (const auto& [flag, team] : CASES) EXPECT_EQ(TeamCodeForFlag(flag), team) << flag;
}

TEST(MenuRules, MemoryDecidesTheGraphicsLevelAndItsReportedSize) {
    const struct {
        int megabytes;
        int level;
        const char* bucket;
    } CASES[] = {{1099, 1, "1GB"}, {1100, 1, "2BG"}, {2100, 3, "3GB"}, {3200, 3, "4GB"},
                 {3300, 4, "4GB"}, {5100, 5, "6GB"}, {6299, 5, "6GB"}, {6300, 5, "Above 6GB"}};
    // The level and the size label change at different edges: 3200 and 3300 share a label but not
    // a level, while 6299 and 6300 share a level but not a label.
    for (const auto& [megabytes, level, bucket] : CASES) {
        EXPECT_EQ(QualityForMemory(megabytes), level) << megabytes;
        EXPECT_EQ(MemoryBucket(megabytes), bucket);
    }
}

TEST(MenuRules, TheRoomDecidesTheStadiumAfterTheFirstMatch) {
    EXPECT_EQ(StadiumFor(0, true), "DubaiStadiumV2");
    EXPECT_EQ(StadiumFor(3, false), "LordsStadiumV2");
    // Rooms past either end of the list, 6 and -1, fall back to Colombo.
    EXPECT_EQ(StadiumFor(6, false), "ColomboStadiumV2");
    EXPECT_EQ(StadiumFor(-1, false), "ColomboStadiumV2");
}

TEST(MenuRules, ALiveMatchGoesByTheGroundItIsPlayedAt) {
    std::vector<RoomInfo> rooms;
    for (const char* name : {"Colombo", "Mumbai", "Sydney", "Lords", "Cape Town", "Dubai"})
        rooms.emplace_back().roomName = name;
    // The first match of all is played in Dubai, whichever room it was entered from.
    EXPECT_EQ(GroundTitleFor(rooms, 0, true), "DUBAI");
    EXPECT_EQ(GroundTitleFor(rooms, 4, false), "CAPE TOWN");
    EXPECT_EQ(GroundTitleFor(rooms, 9, false), "COLOMBO");
    // Only Colombo and Mumbai are left, so the search for Dubai finds no room and the title is
    // empty.
    rooms.resize(2);
    EXPECT_EQ(GroundTitleFor(rooms, 0, true), "") << "a store without the stadium's room";
}

TEST(MenuRules, TheCarouselSnapsEarly) {
    // A page turns at 0.15 of the way, well before the middle.
    EXPECT_EQ(CarouselPageAt(0.14f), 0);
    EXPECT_EQ(CarouselPageAt(0.15f), 1);
    EXPECT_EQ(CarouselPageAt(0.6f), 2);
}

}  // namespace
}  // namespace game
