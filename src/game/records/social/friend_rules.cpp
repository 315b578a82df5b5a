/*
 * Turns friends' saved records into what the screens show and decide: presence, listing order,
 * squad compatibility, rewards and room names. The functions keep no state, and those that depend
 * on the time are handed it by the caller.
 */
#include "game/records/social/friend_rules.h"

#include "wire/friends.h"

namespace game {

using base::DateTime;
using base::TimeSpan;

Presence PresenceOf(const CurrentOnlineData& player) {
    if (!player.isOnline) return Presence::Offline;
    return player.isBusy ? Presence::Busy : Presence::Online;
}

Presence PresenceAt(const CurrentOnlineData& player, DateTime now) {
    // Exactly one hour already counts as offline.
    return SinceLastSave(player, now) < TimeSpan::FromHours(1) ? PresenceOf(player) : Presence::Offline;
}

TimeSpan SinceLastSave(const CurrentOnlineData& player, DateTime now) {
    return now - DateTime::Parse(player.lastOnlineDateTime).value_or(DateTime());
}

// Names only the largest unit that is not zero: 1 day and 5 hours read "LAST SEEN 1 DAY(S) AGO".
std::string LastSeenText(TimeSpan ago) {
    const std::pair<int, const char*> parts[] = {
        {ago.Days(), "DAY"}, {ago.Hours(), "HOUR"}, {ago.Minutes(), "MINUTE"}};
    for (const auto& [count, unit] : parts) {
        if (count > 0) return fmt::format("LAST SEEN {} {}(S) AGO", count, unit);
    }
    return "LAST SEEN A WHILE BACK";
}

bool IsListedBefore(const CurrentOnlineData& one, const CurrentOnlineData& other) {
    // The greater pair comes first, and true is greater than false. Equal records come before
    // neither, as sorting requires.
    return std::tie(one.isOnline, one.trophies) > std::tie(other.isOnline, other.trophies);
}

SquadVersion CompareSquadVersions(float friends, float own) {
    // A record from before versions were kept holds 0.
    constexpr float OLDEST_KNOWN = 0.09f;
    // An unknown version on either side passes as Same, so 0 against 1.2 does not part the two.
    if (friends < OLDEST_KNOWN || own < OLDEST_KNOWN || friends == own) return SquadVersion::Same;
    return friends > own ? SquadVersion::FriendIsNewer : SquadVersion::FriendIsOlder;
}

// Rewards go strictly in order. With 1 claimed and 12 friends, the next needs 10, so the answer is
// 2; once all three are claimed there is none.
std::optional<int> ClaimableReward(int claimedCount, int friends) {
    if (claimedCount < 0 || claimedCount >= std::ssize(FRIEND_REWARDS)) return std::nullopt;
    if (friends < FRIEND_REWARDS[claimedCount].friendsNeeded) return std::nullopt;
    return claimedCount + 1;
}

int WinsAgainst(const std::vector<FacebookFriendWins>& wins, const std::string& friendId) {
    const auto record = std::ranges::find(wins, friendId, &FacebookFriendWins::facebookId);
    return record == wins.end() ? 0 : record->winCount;
}

// Takes at most three leading characters of each id: "abcdef" and "987654" give the prefix and
// "abc987". Both players must pass the ids in the same order to reach the same room.
std::string PrivateRoomName(const std::string& accepterDeviceId, const std::string& challengerUserId) {
    return fmt::format("{}{:.3}{:.3}", wire::CHALLENGE_ROOM_PREFIX, accepterDeviceId, challengerUserId);
}

}  // namespace game
