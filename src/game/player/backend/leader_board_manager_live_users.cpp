// One real player's name, flag and picture, fetched ahead so that dressing a computer opponent never waits.

#include "engine/host/preferences.h"
#include "engine/render/texture.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/player/backend/leader_board_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "services/backend.h"

namespace game {
namespace {

// Kept between runs as the switch for fetching live players, and counted as 1 when it was never
// written.
constexpr const char* IS_BOT_API_ENABLED = "prefs_IsBotApiEnabled";
constexpr const char* DEFAULT_PICTURE = "UI/NewProfilePic/1";
// Both loops below share this limit but not its meaning: the fetch goes round again only on a bad
// reply, while the sending also repeats a call that failed.
constexpr int ATTEMPTS = 3;

}  // namespace

// Hands out copies, activeLiveUserData and botTexture, because the fetch started here will
// overwrite liveUserData and liveUserDataTexture when it is answered. The opponent now on show
// keeps his face meanwhile. If that fetch brings nothing, the same profile is handed out again
// next time.
std::optional<LiveUserData> LeaderBoardManager::GetLiveUserData() {
    AssignLiveUserData();
    // An empty userId is the sign that no profile has arrived yet.
    isAiDataFromSever = !liveUserData.userId.empty();
    if (!isAiDataFromSever) return std::nullopt;
    botTexture = liveUserDataTexture;
    return activeLiveUserData = liveUserData;
}

// The store's data is always loaded by now: downloaded, or the copy built into the game.
void LeaderBoardManager::AssignLiveUserData() {
    const std::string uid = BackendManager2::GetUserID();
    LogInfo("Assign live user data is called... for user id : {}", uid);
    const int switchedOn = Preferences::GetInt(IS_BOT_API_ENABLED, 1);
    const int storeSwitch = UserDeckManager::Instance->storeCardData.enableBotApi;
    // The fetch is skipped only when both switches are off. A preference of 0 with a store value
    // of 1 still fetches, and so does a missing preference with a store value of 0.
    if (switchedOn != 1 && storeSwitch <= 0) {
        LogInfo("Bot api prefs >> {}", switchedOn);
        return LogInfo("Bot store data >> {}", storeSwitch);
    }
    StartRoutine(GetNewLiveUserData(uid, UserDeckManager::Instance->FlagId));
}

// The strings are taken by value because the routine outlives the caller's locals while it waits
// for the backend.
Routine LeaderBoardManager::GetNewLiveUserData(std::string userId, std::string flagId) {
    std::optional<wire::LiveUserAnswer> answer;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        LogInfo("Data >> {} {}", userId, flagId);
        const auto call = co_await services::TheBackend().Call(
            wire::GET_LIVE_USER_CALL, {{"userId", userId}, {"flagId", flagId}, {"push", true}});
        // A failed call ends the fetch at once and leaves the earlier profile in place.
        if (!call.Succeeded()) co_return LogInfo("FAILED! {}", call.Error());
        answer = LiveUserAnswerFrom(call.Result());
        LogInfo("USer data string >>{}", answer ? answer->status : TextMember(call.Result(), "status"));
        // A reply that cannot be read is asked again, as one that says so.
        if (answer && answer->status != "error") break;
        // Without this, a third "error" would leave an answer behind, and the check after the loop
        // would take it for a good one.
        answer.reset();
    }
    if (!answer) co_return;
    if (answer->status == "success") LogInfo(" Status is sucess ");
    // Any status but "error" gets this far, so the profile itself has to be tested. The earlier
    // one stays when there is none.
    if (!answer->liveUserData) co_return LogInfo(" liveUserData is not present ");

    liveUserData = *answer->liveUserData;
    if (liveUserData.nickname.empty()) co_return LogError("Live user data returned null from server..");

    // A Facebook account's picture is asked for by its id, and photoUrl is not looked at. Other
    // profiles go by photoUrl.
    if (liveUserData.isFb) {
        const auto fetched = co_await FacebookController::FetchPicture(liveUserData.fbId);
        LogInfo("Result from FB: >> {} ::::: {}", fetched.Error(), fetched.Succeeded() ? "picture" : "");
        liveUserDataTexture = fetched.Succeeded() ? fetched.Result() : Texture::Load(DEFAULT_PICTURE);
        co_return;
    }
    co_await GetTexture(liveUserData.photoUrl);
}

// There are three ways to fail: the link is no web address, the fetch fails, or the bytes are no
// picture. Each leaves `picture` null and its reason in `error`.
Routine LeaderBoardManager::GetTexture(std::string link) {
    TexturePtr picture;
    std::string error = "not a web address: " + link;
    // The link comes with another player's profile, so it is parsed before anything is requested
    // from it.
    if (wire::ParseWebUrl(link)) {
        const auto fetched = co_await services::TheBackend().Fetch(link);
        error = fetched.Error();
        if (fetched.Succeeded() && !(picture = Texture::Decode(fetched.Result()))) error = "not a picture";
    }
    if (!picture) LogInfo("{}", error);
    // Assigned on failure too, so that the previous player's picture is not left beside the new
    // profile.
    liveUserDataTexture = picture ? picture : Texture::Load(DEFAULT_PICTURE);
}

TexturePtr LeaderBoardManager::GetProfilePicTextureForBot() const {
    return botTexture ? botTexture : Texture::Load(DEFAULT_PICTURE);
}

// Copies the store's present value into the preference that AssignLiveUserData reads, so that it
// still counts in a later run.
void LeaderBoardManager::SetLatestBotApiStatus() {
    Preferences::SetInt(IS_BOT_API_ENABLED, UserDeckManager::Instance->storeCardData.enableBotApi);
}

void LeaderBoardManager::SendUserFBdataToServer(const std::string& userId, const std::string& nickname,
                                                const std::string& flagId, const std::string& facebookId) {
    StartRoutine(
        SendLiveUserData({.fbId = facebookId, .userId = userId, .flagId = flagId, .nickname = nickname}));
}

// The profile is held by value for as long as the attempts last, and each attempt sends the same
// payload.
Routine LeaderBoardManager::SendLiveUserData(LiveUserData profile) {
    const Json payload = {{"userId", profile.userId},
                          {"flagId", profile.flagId},
                          {"nickname", profile.nickname},
                          {"facebookId", profile.fbId},
                          {"profileUrl", ""},
                          {"isFacebookAccount", true},
                          {"push", true}};
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        LogInfo("Data >> {} {}", profile.userId, profile.flagId);
        const auto call = co_await services::TheBackend().Call(wire::ADD_LIVE_USER_CALL, payload);
        if (!call.Succeeded()) {
            LogInfo("FAILED! {}", call.Error());
            continue;
        }
        const std::string status = TextMember(call.Result(), "status");
        if (status == "success") LogInfo(" Send live user data Status is sucess ");
        // Any status but "error" ends the sending, even an unfamiliar one. After the third attempt
        // it gives up without telling the caller.
        if (status != "error") co_return;
    }
}

}  // namespace game
