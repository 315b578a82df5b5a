#include "game/player/backend/facebook_controller.h"

#include "engine/host/application.h"
#include "engine/render/texture.h"
#include "game/platform/my_plugin_manager.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/setup/profile_pic_loading_manager.h"
#include "game/screens/backend/main_loader_ui_manager.h"
#include "game/screens/shell/ui_manager.h"
#include "services/social_login.h"

namespace game {

using services::TheSocialLogin;

void FacebookController::OnCreate() {
    Application::maySleep = false;
    BecomeSingleton(Instance);
}

bool FacebookController::isFBLoggedIn() {
    return Instance && TheSocialLogin().IsLoggedIn();
}

std::string FacebookController::GetAccessToekn() {
    return isFBLoggedIn() ? TheSocialLogin().CurrentToken()->userId : "";
}

std::string FacebookController::getEmailID() {
    return BackendManager2::getMailID();
}

Task<TexturePtr> FacebookController::FetchPicture(const std::string& socialId) {
    const Promise<TexturePtr> promise;
    if (!Instance) {
        promise.Fail("no social network");
        return promise.GetTask();
    }
    TheSocialLogin().Picture(socialId).Then([promise](const Task<std::string>& path) {
        const TexturePtr picture = path.Succeeded() ? Texture::TryLoad(path.Result()) : nullptr;
        picture ? promise.Complete(picture) : promise.Fail("no picture: " + path.Error());
    });
    return promise.GetTask();
}

void FacebookController::LoginFromSettings() {
    Login(false);
}

void FacebookController::LoginFromPlayWithFriends() {
    Login(true);
}

void FacebookController::Login(bool fromFriendsPage) {
    isLoginFromFriendsPage = fromFriendsPage;
    MainLoaderUIManager::Instance->ShowLoaderUi();
    MainLoaderUIManager::Instance->ShowLoadingPage(true);
    BackendManager2::Instance->FacebookLoginFromExistingUser();
}

void FacebookController::LoginFailed() {
    TheSocialLogin().LogOut();
    if (std::exchange(isLoginFromFriendsPage, false)) friendsLoginFailed();
}

void FacebookController::FacebookTransferComplete() {
    const Ref<UiManager> menu = UiManager::Find();
    MainLoaderUIManager::Instance->CloseLoaderUi();
    UserDeckManager::Instance->DataUpdatesForUi();
    if (menu) {
        menu->SetUpRewardKitBags();
        menu->userProfilePicManager->SetUpPicture();
    }
    UserDeckManager::Instance->UserOnlineStatusChange();
    MyPluginManager::instance->SendEventData(E_EVENT_NAME::Loading_32);
    MainLoaderUIManager::Instance->SetLoadingBarSlider(1);

    if (std::exchange(isLoginFromFriendsPage, false)) {
        ShowFacebookFriendList();
    } else if (menu) {
        menu->ResetUiState();
        menu->OpenMainScreen();
    }
}

void FacebookController::LogOut() {
    UserDeckManager::Instance->FacebookLogOut();
    MainLoaderUIManager::Instance->ShowLoggedOutPanel(false);
}

void FacebookController::ShowFacebookFriendList() {
    if (isFBLoggedIn()) friendListChanged();
}

void FacebookController::UpdateOnlineDataForFacebookFriend(const std::string& socialId) {
    friendChanged(socialId);
}

void FacebookController::CloseFacebookListeners() {
    if (BackendManager2::Instance) BackendManager2::Instance->DisconnectTheListenersForFacebook();
}

void FacebookController::InviteFriends() {
    MyPluginManager::instance->ShareGame();
}

}  // namespace game
