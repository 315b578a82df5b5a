// The door of the sign-in, the guest's way through it, and the ways back out.

#include "engine/scene/scenes.h"
#include "game/player/backend/chain.h"
#include "game/records/scene_names.h"
#include "services/relay.h"

namespace game {

using namespace chain;

// Goes on with whatever was waiting for the initialisation: a guest or Facebook login asked for
// too early comes first, then a user still signed in. With none of these, the login page is shown.
Routine BackendManager2::InitializeFacebook() {
    Report(Loading_6);
    const Task<> started = co_await TheSocialLogin().Initialise();
    if (!started.Succeeded() || !TheSocialLogin().IsInitialised())
        co_return Fail("ERROR :Facebook initilaise issue");
    Report(Loading_7);
    // Must come before the logins below. LoginAsGuest would otherwise take itself for too early
    // and start InitBackend once more.
    isInitCompleted = true;

    if (isInitFromGuest) co_return LoginAsGuest();
    if (isInitFromFB) co_return LoginAsFacebookAccount();
    if (!TheBackend().CurrentUser()) co_return Loader().ShowMainLoginPage();
    Report(Loading_8);
    UserAuthIsPresentContinue();
}

// Called before initialisation, this only notes the wish and starts InitBackend;
// InitializeFacebook then calls it again. The second time the mark is cleared and the sign-in goes
// ahead.
void BackendManager2::LoginAsGuest() {
    isInitFromGuest = !isInitCompleted;
    if (isInitFromGuest) return InitBackend();

    TriggerLoginEventOnce(GameData::TRIGGRED_GUEST_LOGIN, "Guest");
    Loader().SetLoadingBarSlider(progress::SIGNING_IN);
    StartRoutineForConnectionTimeOut();
    Report(Loading_33);
    StartRoutine(CreateToken());
}

// Trades the device's id for a token and signs in with that. A failed call and an answer without a
// token end in the same Fail.
Routine BackendManager2::CreateToken() {
    const auto answer = co_await TheBackend().Call("createToken", {{"text", myDeviceId}, {"push", true}});
    if (answer.Succeeded()) {
        Report(Loading_34);
    } else {
        Note("ERROR : Create token fails : " + answer.Error(), Loading_CreateTokenFail);
    }
    const std::string token = answer.Succeeded() ? TextMember(answer.Result(), "token") : "";
    if (token.empty()) {
        co_return Fail("ERROR :Guest login device token retirive error", Loading_GuestLoginCreateTokenError);
    }
    SendLogToServer("DEBUG : Create token success");
    co_await FinishGuestSignIn(TheBackend().SignInWithCustomToken(token));
}

void BackendManager2::AnonomousLoginCheck() {
    // Differs from the token login only in how the user is obtained; both finish in
    // FinishGuestSignIn.
    StartRoutine(FinishGuestSignIn(TheBackend().SignInAnonymously()));
}

Routine BackendManager2::FinishGuestSignIn(Task<wire::User> signIn) {
    co_await signIn;
    if (!signIn.Succeeded()) {
        // The error text is added only for a faulted task, as one that was cancelled also counts
        // as not succeeded.
        co_return Fail(
            "ERROR :SignInWithCustomTokenAsync error" + (signIn.IsFaulted() ? "+" + signIn.Error() : ""),
            Loading_SignInWithCustomTokenError);
    }
    Loader().SetLoadingBarSlider(progress::SIGNED_IN);
    // Has to precede CheckForUserData, whose online check reads isFacebookAccount to decide
    // whether to ask the player.
    Deck().SetUserFacebookAccount(false);
    Deck().SetUserFacebookId("", "");
    Report(Loading_35);
    CheckForUserData();
}

// The preference is the memory of having sent the event, so each login type is counted once for as
// long as its key is kept.
void BackendManager2::TriggerLoginEventOnce(const char* preference, const char* loginType) {
    if (Preferences::HasKey(preference)) return;
    Preferences::SetInt(preference, 1);
    MyPluginManager::instance->AttributionTriggerLoginEvent(loginType);
}

// Without the key nothing is saved, and a game that is killed meanwhile starts again from an online copy.
void BackendManager2::HoldSaving() {
    // A second call finds no key and leaves the held value alone, so it is not lost.
    if (Preferences::HasKey(GameData::PLAYER_PRESENT))
        heldPlayerPresent = Preferences::GetInt(GameData::PLAYER_PRESENT);
    Preferences::DeleteKey(GameData::PLAYER_PRESENT);
    // Written out at once, so that the key is gone even if the game is killed right after.
    Preferences::Save();
}

// Does nothing unless a value is held, and lets go of it afterwards, so a later call cannot bring
// an old value back.
void BackendManager2::ResumeSaving() {
    if (heldPlayerPresent) Preferences::SetInt(GameData::PLAYER_PRESENT, *heldPlayerPresent);
    heldPlayerPresent.reset();
}

void BackendManager2::SignOutOfCurrentAuth() {
    if (TheBackend().CurrentUser()) TheBackend().SignOut();
}

void BackendManager2::ForgetPlayer() {
    // The menu and a match hold on to the player's cards and offers, so they go first.
    // The next sign-in loads the menu afresh.
    if (Scenes::CurrentName() != scenes::LOADER) Scenes::UnloadAll();
    services::TheRelay().Disconnect();

    oldUser.reset();
    // With a value still held, a later ResumeSaving would set the key again for a player who is
    // gone. Carried tickets go for a like reason: the next DownloadTickets would hand them to
    // someone else.
    heldPlayerPresent.reset();
    carriedTickets.reset();
    Preferences::DeleteKey(GameData::PLAYER_PRESENT);
    Preferences::SetInt(MyPluginManager::isAppleUser, 0);
    SignOutOfCurrentAuth();
    TheSocialLogin().LogOut();
    StopListeningToMessaging();

    Deck().ResetAllMyData();
    Deck().SetUserAppleAccount(false);
    Deck().ticketData = {};
    FacebookController::Instance->myProfilePic = nullptr;
}

// Routines are stopped first, or a sign-in half way through could carry on behind the panel.
void BackendManager2::LogoutToMainLogin() {
    StopAllRoutines();
    Loader().ShowLoggedOutPanel(false);
}

// The mark is used up by the first such push, whatever comes of it, so one message is passed over
// after a logout that set it. Otherwise the push must name the token in use now; one for another
// login changes nothing.
void BackendManager2::LogoutFromMessage(const std::string& fbId) {
    const bool isOldNews = std::exchange(isLoggedOutDueToOtherFb, false);
    if (!isOldNews && TheSocialLogin().IsLoggedIn() && fbId == FacebookController::GetAccessToekn()) {
        LogoutToMainLogin();
    }
}

}  // namespace game
