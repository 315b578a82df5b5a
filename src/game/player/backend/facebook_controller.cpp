/*
 * Connects the game's screens with the social login and with the back end's sign-in chain. A login
 * from the settings or from the friends page notes where it came from, shows the loader and hands
 * over to BackendManager2; LoginFailed or FacebookTransferComplete later uses up that note to
 * decide which listeners to tell. The static questions about the account check for a controller
 * first and give an empty answer without one. Screens are reached through events, so nothing here
 * needs to know which of them are open.
 */
#include "game/player/backend/facebook_controller.h"

#include "engine/host/application.h"
#include "engine/render/texture.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/profile_pic_loading_manager.h"
#include "game/player/backend/sign_in_view.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "services/social_login.h"

namespace game {

using services::TheSocialLogin;

void FacebookController::OnCreate() {
    Application::maySleep = false;
    // A second controller stops here; otherwise it would add its own listener to `closing` as
    // well.
    if (!BecomeSingleton(Instance)) return;
    MyPluginManager::socialNetwork = Instance;
    UserDeckManager::closing.Add(this, &FacebookController::CloseFacebookListeners);
}

bool FacebookController::isFBLoggedIn() {
    return Instance && TheSocialLogin().IsLoggedIn();
}

// The token is dereferenced after the login check alone, so a logged-out caller gets "" instead of
// a failure. LinkPath and SaveIdPath put this id at the end of their paths.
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
    // The callback holds its own copy of the promise, as this function has returned by the time
    // the picture arrives. A path that cannot be loaded as a texture fails the task just as a
    // failed request does, so a completed task holds a picture.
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
    // Set before the login starts, because both of its ends read the flag.
    isLoginFromFriendsPage = fromFriendsPage;
    SignInView::Instance->ShowLoaderUi();
    SignInView::Instance->ShowLoadingPage(true);
    BackendManager2::Instance->FacebookLoginFromExistingUser();
}

void FacebookController::LoginFailed() {
    TheSocialLogin().LogOut();
    // Reading the flag also clears it, so that a later login from the settings is not taken for
    // one from the friends page.
    if (std::exchange(isLoginFromFriendsPage, false)) friendsLoginFailed();
}

// Closes the loader and announces the new data before it chooses a page, so that `accountMoved`
// listeners have run by the time the friends list is redrawn or the menu goes home.
void FacebookController::FacebookTransferComplete() {
    SignInView::Instance->CloseLoaderUi();
    UserDeckManager::Instance->DataUpdatesForUi();
    accountMoved();
    UserDeckManager::Instance->UserOnlineStatusChange();
    MyPluginManager::instance->SendEventData(E_EVENT_NAME::Loading_32);
    SignInView::Instance->SetLoadingBarSlider(1);

    if (std::exchange(isLoginFromFriendsPage, false)) {
        ShowFacebookFriendList();
    } else {
        backHome();
    }
}

void FacebookController::LogOut() {
    UserDeckManager::Instance->FacebookLogOut();
    SignInView::Instance->ShowLoggedOutPanel(false);
}

void FacebookController::ShowFacebookFriendList() {
    if (isFBLoggedIn()) friendListChanged();
}

void FacebookController::UpdateOnlineDataForFacebookFriend(const std::string& socialId) {
    friendChanged(socialId);
}

void FacebookController::CloseFacebookListeners() {
    // The deck's `closing` event can arrive when the back-end manager is already gone.
    if (BackendManager2::Instance) BackendManager2::Instance->DisconnectTheListenersForFacebook();
}

void FacebookController::InviteFriends() {
    MyPluginManager::instance->ShareGame();
}

}  // namespace game
