// Which of the player's social friends play, and whether they are online just now.

#include "base/strings.h"
#include "game/player/backend/chain.h"
#include "game/player/backend/friends.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/records/social/friend_rules.h"

namespace game {

using namespace chain;

namespace {

/// A record that still says online after this long without a save is not believed, or is reported.
constexpr TimeSpan DOUBT_AFTER = TimeSpan::FromHours(1);
// Shorter than the limit above, so the two can differ: a record 40 minutes old is still shown as
// online at start-up, yet is reported once the listener delivers it.
constexpr TimeSpan REPORT_AFTER = TimeSpan::FromMinutes(30);

}  // namespace

// The start-up run, which ends by handing over to CompleteAccountMove if an old user is being
// moved, or to CheckForUserData if not. The picture is fetched alongside and not waited for, so a
// slow or failed one holds nothing up.
Routine BackendManager2::GetFacebookFriendData() {
    Report(Loading_22);
    FacebookController::FetchPicture(FacebookController::GetAccessToekn())
        .Then(this, [](const Task<TexturePtr>& picture) {
            if (!picture.Succeeded()) return;
            FacebookController::Instance->myProfilePic = picture.Result();
            FacebookController::pictureChanged();
        });
    // Nothing more to do on failure, as HandleResultFriendsList has already led the player back to
    // the login.
    if (!HandleResultFriendsList(co_await TheSocialLogin().Friends())) co_return;
    Note("DEBUG :facebook friends list retrived", Loading_24);
    Report(Loading_25);

    // Listeners of an earlier run go before new ones are added. Emptying the dictionary makes the
    // next call read every listed friend, since it skips those already in it.
    DisconnectTheListenersForFacebook();
    FacebookController::Instance->facebookFriendDataDict.clear();
    co_await GetAllFacebookDataForFbUserId(true);

    if (oldUser) co_return CompleteAccountMove();
    Report(Loading_30);
    CheckForUserData();
}

void BackendManager2::UpdateFacebookFriendListAndData() {
    StartRoutine(RefreshFacebookFriendData());
}

// Unlike the start-up run this keeps the dictionary, so only friends not yet in it are read. The
// others are kept current by their listeners.
Routine BackendManager2::RefreshFacebookFriendData() {
    if (!HandleResultFriendsList(co_await TheSocialLogin().Friends())) co_return;
    co_await GetAllFacebookDataForFbUserId(false);
    FacebookController::Instance->ShowFacebookFriendList();
}

// The list is emptied first, so after a failure no friends of an earlier answer remain. A failure
// also logs the player out, and callers only have to stop.
bool BackendManager2::HandleResultFriendsList(const Task<std::vector<std::string>>& friends) {
    std::vector<std::string>& ids = FacebookController::Instance->facebookFriendUserIds;
    ids.clear();
    if (!friends.Succeeded()) {
        SendLogToServer("ERROR :facebook friends null error with code +" + friends.Error());
        LogoutToMainLogin();
        return false;
    }
    // The ids become parts of database paths, so those that are not plain keys are left out.
    std::ranges::copy_if(friends.Result(), std::back_inserter(ids), IsPlainKey);
    return true;
}

// Works in two rounds: each social id leads to a save id, and each save id to an online record.
// All reads of a round are started before the first is awaited, so a round lasts about as long as
// its slowest read. Start-up alone reports progress and doubts old records.
Routine BackendManager2::GetAllFacebookDataForFbUserId(bool isStartUp) {
    using Reads = std::vector<std::pair<std::string, Task<Json>>>;
    FacebookController& social = *FacebookController::Instance;
    const auto note = [&](const Task<Json>& read, E_EVENT_NAME success, const char* line,
                          E_EVENT_NAME failure) {
        if (isStartUp) read.Succeeded() ? Report(success) : Note(line + read.Error(), failure);
    };

    // Asked all at once: one by one, a long list would outlast the login time-out.
    Reads saveIds, records;
    for (const std::string& socialId : social.facebookFriendUserIds) {
        if (!social.facebookFriendDataDict.contains(socialId))
            saveIds.emplace_back(socialId, TheBackend().Read(SaveIdPath(socialId)));
    }
    std::vector<std::string> paths;
    for (const auto& [socialId, read] : saveIds) {
        note(co_await read, Loading_26, "ERROR: Get facebook friends users linking ID +",
             Loading_FBFriendsDataError);
        // A friend whose save id is missing, failed to load or would not fit in a path is passed
        // over; the others go on.
        if (!IsPlainKey(TextOf(read))) continue;
        records.emplace_back(socialId,
                             TheBackend().Read(paths.emplace_back(UserPath(TextOf(read)) + "/onlineData")));
    }
    if (isStartUp) Report(Loading_27);

    for (const auto& [socialId, read] : records) {
        note(co_await read, Loading_28, "ERROR :Facebook friends Online data ERROR+",
             Loading_FBOnlineFriendsDataError);
        std::optional<CurrentOnlineData> record =
            read.Succeeded() && read.Result().is_object() ? OnlineDataOf(read.Result()) : std::nullopt;
        if (!record) continue;
        // Changes only the copy in memory. At two hours without a save, a friend marked online is
        // shown as offline.
        if (isStartUp && SinceLastSave(*record, WallClock().UtcNow()) > DOUBT_AFTER) record->isOnline = false;
        // The entry is created here, after the record has proved readable. A friend without one
        // stays out of the dictionary and is asked for again by the next refresh.
        social.facebookFriendDataDict[socialId].onlineData = *record;
    }
    if (isStartUp) Report(Loading_29);

    for (const std::string& path : paths) {
        // The handle is kept because DisconnectTheListenersForFacebook needs it to stop the
        // listener.
        presenceListeners.push_back(
            TheBackend().Listen(this, path, [this](const Json& value) { OnValueChanged(value); }));
    }
}

void BackendManager2::MakeFriendOffline(const std::string& friendUserId) {
    // The answer changes nothing here: the friend's record, when the server clears it, says so itself.
    TheBackend().Call("makeOffline", {{"text", friendUserId}, {"push", true}});
}

// Runs for each change the listeners deliver. A value that is no online record is ignored, and one
// for a friend not in the dictionary updates nothing. A stale "online" is reported but still
// stored as it came; the server's correction arrives as a further change.
void BackendManager2::OnValueChanged(const Json& onlineData) {
    const std::optional<CurrentOnlineData> record = OnlineDataOf(onlineData);
    if (!record) return;
    if (record->isOnline && SinceLastSave(*record, WallClock().UtcNow()) > REPORT_AFTER) {
        MakeFriendOffline(record->myUserSaveId);
    }
    if (FriendData* known =
            FacebookController::Instance->facebookFriendDataDict.Find(record->myUserFacebookId)) {
        known->onlineData = *record;
        FacebookController::Instance->UpdateOnlineDataForFacebookFriend(record->myUserFacebookId);
    }
}

void BackendManager2::DisconnectTheListenersForFacebook() {
    // The member is emptied before the loop, so calling this twice stops no handle a second time.
    for (const int listener : std::exchange(presenceListeners, {})) TheBackend().StopListening(listener);
}

void BackendManager2::UserOnlineNow() {
    // Writes the single flag and leaves the rest of the online record as it is.
    if (TheBackend().CurrentUser()) TheBackend().Write(UserPath() + "/onlineData/isOnline", true);
}

// Takes a social id, so the save id has to come from the friend's record. The version for game
// friends below is given the id it needs directly.
Task<UserPublicData> BackendManager2::FetchPublicDataOfDeviceIdForDetailPage(const std::string& fbUserId) {
    return FetchPublicData(FriendWithId(fbUserId, false).onlineData.myUserSaveId);
}

Task<UserPublicData> BackendManager2::FetchPublicDataOfUserFriendForDetailPage(
    const std::string& gameFriendUserId) {
    return FetchPublicData(gameFriendUserId);
}

}  // namespace game
