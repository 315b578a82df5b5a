// The user's friends inside the game, and those who have asked to be. The server owns both lists; this
// follows them, and each friend's presence. It outlives every scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/player/backend/friends.h"
#include "game/records/data/save_document.h"
#include "game/records/fwd.h"

namespace game {

class GameFriendsController final : public Component, public GameFriendBook {
public:
    static inline Ref<GameFriendsController> Instance;

    /// Starts on the signed-in user's lists, and forgets any earlier user's.
    void GetUserFriendData();

    /// Each takes the id off its list at once, without waiting for the server.
    void AnswerRequest(const std::string& userId, bool accepted);
    void RemoveFriend(const std::string& userId);

    /// A list or a record has changed.
    Event<> changed;

    std::vector<std::string> gameFriendsUserIds, friendRequestUserIds;
    /// By user id. An entry stays when its id leaves the list.
    OrderedMap<std::string, FriendData> gameFriendsDataDict, friendRequestDataDict;

    OrderedMap<std::string, FriendData>& GameFriendRecords() override { return gameFriendsDataDict; }

private:
    void OnCreate() override;

    void Follow(const std::string& path, std::function<void(const Json&)> onValue);
    void OnListsChanged(const Json& node);
    Routine ReadRequester(std::string userId);
    void Store(OrderedMap<std::string, FriendData>& records, const std::string& userId,
               const Json& onlineData);
    void Drop(std::vector<std::string>& list, std::string userId, std::string_view callable);

    /// By path.
    std::map<std::string, int> listeners;
};

}  // namespace game
