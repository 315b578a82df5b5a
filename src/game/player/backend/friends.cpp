/*
 * Lets callers treat social friends and game friends alike: a flag picks the book, and the lookups
 * work the same on either. Records that come from the server are parsed here, and a public record
 * that cannot be had turns into an empty one. StartFriendMatch leaves the choice of room and
 * opponent in the shared game state and then signals the menu, which loads the match.
 */
#include "game/player/backend/friends.h"

#include "base/bounds.h"
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/data/remote_limits.h"
#include "services/backend.h"

namespace game {
namespace {

// The book asked for must exist already: neither the game friends' controller nor the social one
// is checked here.
OrderedMap<std::string, FriendData>& Friends(bool isGameFriend) {
    return isGameFriend ? gameFriendBook->GameFriendRecords()
                        : FacebookController::Instance->facebookFriendDataDict;
}

}  // namespace

FriendData* FindFriend(const std::string& friendId, bool isGameFriend) {
    return Friends(isGameFriend).Find(friendId);
}

// Has no answer for a stranger, so an id that came from outside belongs in FindFriend.
FriendData& FriendWithId(const std::string& friendId, bool isGameFriend) {
    return Friends(isGameFriend).at(friendId);
}

std::string OwnFriendId(bool isGameFriend) {
    return isGameFriend ? BackendManager2::GetUserID() : FacebookController::Instance->myFbId;
}

std::optional<CurrentOnlineData> OnlineDataOf(const Json& record) {
    std::optional<CurrentOnlineData> data = FromJson<CurrentOnlineData>(record);
    if (data) base::KeepShort(data->nickName, LONGEST_SHOWN_NAME, "friend's name");
    return data;
}

// An id that is no plain key is answered at once with an empty record, without a request, because
// the id becomes part of the path: "u1" reads "users3/u1/publicData". A failed read, a missing
// node and an unreadable one also end as an empty record, so a caller needs no branch for failure.
Task<UserPublicData> FetchPublicData(const std::string& userId, const std::string& folder) {
    const Promise<UserPublicData> promise;
    if (!IsPlainKey(userId)) {
        promise.Complete();
        return promise.GetTask();
    }
    services::TheBackend()
        .Read(folder + "/" + userId + "/publicData")
        .Then([promise](const Task<Json>& read) {
            LogIfFailed(read);
            const Json record = read.Succeeded() ? read.Result() : Json();
            promise.Complete(FromJson<UserPublicData>(record).value_or(UserPublicData()));
        });
    return promise.GetTask();
}

void StartFriendMatch(const std::string& friendId, int roomIndex, const std::string& roomName) {
    // Checked before anything is changed, so that without a menu the user is not left marked as
    // busy for a match that nobody loads.
    if (!friendMatchReady.HasListeners()) return;
    UserDeckManager::Instance->GameStartingInRoomIndex(roomIndex, true, friendId);
    UserDeckManager::Instance->UserBusyStatusChange(true);
    GameData::friendsUserId = friendId;
    GameData::friendsRoomName = roomName;
    GameData::matchMode = GameData::KVRLive_MatchMode::RandomOpponent;
    // A challenge can be accepted over the franchise page, but is played with one's own squad.
    Preferences::SetInt(GameData::PREFS_KVR_NEW_MODE_IPL, 0);
    // Comes last, because the listener loads the match and everything about it must be in place by
    // then.
    friendMatchReady();
}

void LogIfFailed(const Task<Json>& call) {
    if (!call.Succeeded()) LogInfo("FAILED! {}", call.Error());
}

}  // namespace game
