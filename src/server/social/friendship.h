// Who is whose friend. There are two kinds, and neither implies the other: friends on the social network,
// and game friends, who are listed under `userFriends`.
#pragma once

#include <string>
#include <vector>

#include "server/hub.h"

namespace server {

enum class FriendKind { Social, Game };

bool AreFriends(Hub& hub, FriendKind kind, const std::string& uid, const std::string& otherUid);

/// The connections at that push address whose user is such a friend of the caller's.
std::vector<Session*> FriendsAt(Hub& hub, FriendKind kind, const Session& caller,
                                const std::string& pushToken);

}  // namespace server
