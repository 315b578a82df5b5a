/*
 * Checks the friend rules as plain functions of the values handed to them: presence and last-seen
 * text, the next reward for gathering friends, and the comparison of squad versions. The current
 * time is passed in as a fixed date, so no result depends on the real clock.
 */
#include "game/records/social/friend_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using base::DateTime;
using base::TimeSpan;

TEST(FriendRules, PresenceLapsesAnHourAfterTheLastSave) {
    const DateTime now({.year = 2030, .month = 3, .day = 4, .hour = 12});
    const struct {
        bool isOnline, isBusy;
        double minutesAgo;
        Presence presence;
        const char* lastSeen;
    } cases[] = {
        {true, false, 59, Presence::Online, "LAST SEEN 59 MINUTE(S) AGO"},
        {true, true, 0.5, Presence::Busy, "LAST SEEN A WHILE BACK"},
        {true, true, 60, Presence::Offline, "LAST SEEN 1 HOUR(S) AGO"},
        {false, true, 150, Presence::Offline, "LAST SEEN 2 HOUR(S) AGO"},
        {false, false, 29 * 60, Presence::Offline, "LAST SEEN 1 DAY(S) AGO"},
        {false, false, -90, Presence::Offline, "LAST SEEN A WHILE BACK"},
    };
    for (const auto& c : cases) {
        // The age becomes a saved time: 59 minutes gives 11:01, and -90 gives 13:30, a save from
        // the future, which reads like one under a minute old. Hours and days round down.
        const CurrentOnlineData player{.isOnline = c.isOnline,
                                       .isBusy = c.isBusy,
                                       .lastOnlineDateTime = now.AddSeconds(-60 * c.minutesAgo).ToString()};
        EXPECT_EQ(PresenceAt(player, now), c.presence) << c.minutesAgo;
        EXPECT_EQ(LastSeenText(SinceLastSave(player, now)), c.lastSeen);
    }
    EXPECT_EQ(PresenceAt({.isOnline = true, .lastOnlineDateTime = "soon"}, now), Presence::Offline);
}

TEST(FriendRules, RewardsComeInOrderAndOnce) {
    // Having 30 friends with nothing claimed still offers reward 1, since rewards cannot be
    // skipped. After the third there are none left.
    const struct {
        int claimed, friends;
        std::optional<int> reward;
    } cases[] = {{0, 2, {}}, {0, 3, 1},   {0, 30, 1}, {1, 9, {}},
                 {1, 12, 2}, {2, 24, {}}, {2, 25, 3}, {3, 99, {}}};
    for (const auto& c : cases) EXPECT_EQ(ClaimableReward(c.claimed, c.friends), c.reward) << c.friends;
}

TEST(FriendRules, AnUnknownCatalogueVersionMatchesAny) {
    // The friend's version comes first. Both 0 and 0.05 count as unknown.
    EXPECT_EQ(CompareSquadVersions(0, 1.2f), SquadVersion::Same);
    EXPECT_EQ(CompareSquadVersions(1.2f, 0.05f), SquadVersion::Same);
    EXPECT_EQ(CompareSquadVersions(1.3f, 1.2f), SquadVersion::FriendIsNewer);
    EXPECT_EQ(CompareSquadVersions(1.1f, 1.2f), SquadVersion::FriendIsOlder);
}

}  // namespace
}  // namespace game
