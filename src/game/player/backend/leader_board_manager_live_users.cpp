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

constexpr const char* IS_BOT_API_ENABLED = "prefs_IsBotApiEnabled";
constexpr const char* DEFAULT_PICTURE = "UI/NewProfilePic/1";
constexpr int ATTEMPTS = 3;

}  // namespace

std::optional<LiveUserData> LeaderBoardManager::GetLiveUserData() {
    AssignLiveUserData();
    isAiDataFromSever = !liveUserData.userId.empty();
    if (!isAiDataFromSever) return std::nullopt;
    botTexture = liveUserDataTexture;
    return activeLiveUserData = liveUserData;
}

void LeaderBoardManager::AssignLiveUserData() {
    if (Preferences::GetInt(IS_BOT_API_ENABLED, 1) == 1 ||
        UserDeckManager::Instance->storeCardData.enableBotApi > 0) {
        StartRoutine(GetNewLiveUserData());
    }
}

Routine LeaderBoardManager::GetNewLiveUserData() {
    wire::LiveUserAnswer answer{"error"};
    for (int attempt = 0; attempt < ATTEMPTS && answer.status == "error"; ++attempt) {
        const auto call = co_await services::TheBackend().Call(wire::GET_LIVE_USER_CALL,
                                                               {{"userId", BackendManager2::GetUserID()},
                                                                {"flagId", UserDeckManager::Instance->FlagId},
                                                                {"push", true}});
        if (!call.Succeeded()) co_return LogInfo("FAILED! {}", call.Error());
        answer = LiveUserAnswerFrom(call.Result()).value_or(answer);
    }
    if (!answer.liveUserData) co_return;

    liveUserData = *answer.liveUserData;
    if (liveUserData.nickname.empty()) co_return LogWarning("Live user data returned null from server..");

    TexturePtr picture;
    if (liveUserData.isFb) {
        const auto fetched = co_await FacebookController::FetchPicture(liveUserData.fbId);
        if (fetched.Succeeded()) picture = fetched.Result();
    } else if (wire::ParseWebUrl(liveUserData.photoUrl)) {
        const auto fetched = co_await services::TheBackend().Fetch(liveUserData.photoUrl);
        if (fetched.Succeeded()) picture = Texture::Decode(fetched.Result());
    }
    liveUserDataTexture = picture;
}

TexturePtr LeaderBoardManager::GetProfilePicTextureForBot() const {
    return botTexture ? botTexture : Texture::Load(DEFAULT_PICTURE);
}

void LeaderBoardManager::SetLatestBotApiStatus() {
    Preferences::SetInt(IS_BOT_API_ENABLED, UserDeckManager::Instance->storeCardData.enableBotApi);
}

void LeaderBoardManager::SendUserFBdataToServer(const std::string& userId, const std::string& nickname,
                                                const std::string& flagId, const std::string& facebookId) {
    StartRoutine(
        SendLiveUserData({.fbId = facebookId, .userId = userId, .flagId = flagId, .nickname = nickname}));
}

Routine LeaderBoardManager::SendLiveUserData(LiveUserData profile) {
    const Json payload = {{"userId", profile.userId},
                          {"flagId", profile.flagId},
                          {"nickname", profile.nickname},
                          {"facebookId", profile.fbId},
                          {"profileUrl", ""},
                          {"isFacebookAccount", true},
                          {"push", true}};
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const auto call = co_await services::TheBackend().Call(wire::ADD_LIVE_USER_CALL, payload);
        if (call.Succeeded() && TextMember(call.Result(), "status") != "error") co_return;
        LogInfo("FAILED! {}", call.Error());
    }
}

}  // namespace game
