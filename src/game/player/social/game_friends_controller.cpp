/*
 * Keeps two lists of user ids, and a presence record by id, in step with the server, and raises
 * `changed` after an update. GetUserFriendData drops the old listeners and records and follows the
 * user's own node. A value there rebuilds both lists in OnListsChanged, which goes on following a
 * friend's presence but reads a requester's once. Both kinds of record arrive through Store, and
 * answers and removals leave through Drop.
 */
#include "game/player/social/game_friends_controller.h"

#include "base/bounds.h"
#include "base/strings.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/friends.h"
#include "game/records/data/remote_limits.h"
#include "services/backend.h"
#include "wire/friends.h"

namespace game {

using services::TheBackend;

namespace {

std::string PresencePath(const std::string& userId) {
    return "users3/" + userId + "/onlineData";
}

// A node that is missing or is no object gives an empty list, which clears the one held. The keys
// become parts of paths in PresencePath, so those that are not plain are left out.
std::vector<std::string> IdsIn(const Json& list, std::string_view what) {
    std::vector<std::string> ids;
    if (!list.is_object()) return ids;
    for (const auto& entry : list.items()) {
        if (IsPlainKey(entry.key())) ids.push_back(entry.key());
    }
    base::KeepFirst(ids, MOST_FRIENDS, what);
    return ids;
}

}  // namespace

void GameFriendsController::OnCreate() {
    if (!BecomeSingleton(Instance)) return;
    gameFriendBook = this;
    BackendManager2::friendListsDue.Add(this, &GameFriendsController::GetUserFriendData);
}

void GameFriendsController::GetUserFriendData() {
    // Stopped before the records are cleared, or a read begun for the earlier user could still put
    // its requester among the new user's.
    StopAllRoutines();
    // The exchange empties `listeners`, so that Follow takes no path for one already followed.
    for (const auto& [path, listener] : std::exchange(listeners, {})) TheBackend().StopListening(listener);
    gameFriendsUserIds = friendRequestUserIds = {};
    gameFriendsDataDict.clear();
    friendRequestDataDict.clear();
    Follow("userFriends/" + BackendManager2::GetUserID(), [this](const Json& node) { OnListsChanged(node); });
}

void GameFriendsController::Follow(const std::string& path, std::function<void(const Json&)> onValue) {
    // OnListsChanged asks again for the same friends at each change, and this keeps them to one
    // listener a path.
    if (!listeners.contains(path)) listeners[path] = TheBackend().Listen(this, path, std::move(onValue));
}

void GameFriendsController::OnListsChanged(const Json& node) {
    gameFriendsUserIds = IdsIn(Member(node, "friendList"), "game friends");
    friendRequestUserIds = IdsIn(Member(node, "friendRequests"), "friend requests");
    for (const std::string& id : gameFriendsUserIds) {
        Follow(PresencePath(id), [this, id](const Json& record) { Store(gameFriendsDataDict, id, record); });
    }
    for (const std::string& id : friendRequestUserIds) {
        // A requester whose read failed has no entry, and so is read again at the next change of
        // the lists.
        if (!friendRequestDataDict.contains(id)) StartRoutine(ReadRequester(id));
    }
    changed();
}

Routine GameFriendsController::ReadRequester(std::string userId) {
    const auto read = co_await TheBackend().Read(PresencePath(userId));
    if (read.Succeeded()) Store(friendRequestDataDict, userId, read.Result());
}

void GameFriendsController::Store(OrderedMap<std::string, FriendData>& records, const std::string& userId,
                                  const Json& onlineData) {
    const std::optional<CurrentOnlineData> record = OnlineDataOf(onlineData);
    // An unusable value leaves the earlier record standing, and nobody is told.
    if (!onlineData.is_object() || !record) return;
    records[userId].onlineData = *record;
    changed();
}

void GameFriendsController::AnswerRequest(const std::string& userId, bool accepted) {
    Drop(friendRequestUserIds, userId, accepted ? wire::op::ACCEPT_FRIEND : wire::op::REJECT_FRIEND);
}

void GameFriendsController::RemoveFriend(const std::string& userId) {
    Drop(gameFriendsUserIds, userId, wire::op::REMOVE_FRIEND);
}

// The id is taken by value because a caller may pass an element of this very list, which the erase
// would overwrite.
void GameFriendsController::Drop(std::vector<std::string>& list, std::string userId,
                                 std::string_view callable) {
    TheBackend()
        .Call(callable,
              {{"myUserId", BackendManager2::GetUserID()}, {"friendUserId", userId}, {"push", true}})
        .Then(LogIfFailed);
    std::erase(list, userId);
    changed();
}

}  // namespace game
