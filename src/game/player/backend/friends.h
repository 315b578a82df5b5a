// What is the same for both kinds of friend. A social friend goes by social id and is kept by the
// FacebookController; a game friend goes by user id and is kept by the GameFriendsController.
#pragma once

#include <string>

#include "base/event.h"
#include "base/json_fwd.h"
#include "base/ordered_map.h"
#include "base/ref.h"
#include "base/task.h"
#include "game/records/data/save_document.h"
#include "game/records/fwd.h"

namespace game {

/// Keeps the records of the game friends, as the FacebookController keeps those of the social ones.
class GameFriendBook {
public:
    /// By user id.
    virtual OrderedMap<std::string, FriendData>& GameFriendRecords() = 0;

protected:
    ~GameFriendBook() = default;
};

/// The game friends' controller, once it is there.
inline Ref<GameFriendBook> gameFriendBook;

/// Null for a stranger.
FriendData* FindFriend(const std::string& friendId, bool isGameFriend);
/// For an id that came from a list; entries stay until the next sign-in.
FriendData& FriendWithId(const std::string& friendId, bool isGameFriend);
/// The id by which that kind of friend knows the user.
std::string OwnFriendId(bool isGameFriend);

/// Another player's record as the server sends it, with a name no longer than the screens show. None when
/// it is no such record.
std::optional<CurrentOnlineData> OnlineDataOf(const Json& record);

constexpr const char* PLAYERS_FOLDER = "users3";

/// The public record in the document `userId` below `folder`. Never fails: it is then an empty one.
Task<UserPublicData> FetchPublicData(const std::string& userId, const std::string& folder = PLAYERS_FOLDER);

/// Leaves the menu for the private room in which the two meet. Does nothing where no menu listens.
void StartFriendMatch(const std::string& friendId, int roomIndex, const std::string& roomName);
/// The menu listens while it is shown, and loads the match.
inline Event<> friendMatchReady;

void LogIfFailed(const Task<Json>& call);

}  // namespace game
