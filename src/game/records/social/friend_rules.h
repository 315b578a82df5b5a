// How a friend's record reads on the screen, and what a number of friends earns.
// Plain rules: nothing here needs a scene.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "game/records/data/save_document.h"

namespace game {

enum class Presence { Offline, Online, Busy };

/// By the record's flags alone, as a game friend is judged.
Presence PresenceOf(const CurrentOnlineData& player);
/// A social friend who has not saved for an hour is offline, whatever the flags say. `now` is UTC.
Presence PresenceAt(const CurrentOnlineData& player, base::DateTime now);
base::TimeSpan SinceLastSave(const CurrentOnlineData& player, base::DateTime now);
std::string LastSeenText(base::TimeSpan ago);

/// Online before offline, and then by trophies.
bool IsListedBefore(const CurrentOnlineData& one, const CurrentOnlineData& other);

/// Two games with different card catalogues cannot play, nor read each other's eleven.
enum class SquadVersion { Same, FriendIsNewer, FriendIsOlder };
SquadVersion CompareSquadVersions(float friends, float own);

struct FriendReward {
    int friendsNeeded;
    int coins;
};

/// They are claimed in this order.
constexpr std::array<FriendReward, 3> FRIEND_REWARDS{{{3, 2500}, {10, 7500}, {25, 10000}}};

/// The one that can be claimed now, counting from 1.
std::optional<int> ClaimableReward(int claimedCount, int friends);

int WinsAgainst(const std::vector<FacebookFriendWins>& wins, const std::string& friendId);

std::string PrivateRoomName(const std::string& accepterDeviceId, const std::string& challengerUserId);

}  // namespace game
