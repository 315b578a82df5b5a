// Signing in with the platform's own account, from the login page or, with a game going, from the settings.

#include "base/crypto.h"
#include "game/player/backend/chain.h"

namespace game {

using namespace chain;

namespace {

constexpr size_t NONCE_LENGTH = 32;

std::string GenerateRandomString(size_t length) {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // With 64 symbols each one stands for 4 of the 256 byte values; 60 symbols would leave a
    // remainder of 16 and favour the first ones.
    static_assert(256 % ALPHABET.size() == 0, "every symbol must be as likely as the next");
    std::string text = SecureRandomBytes(length);
    // A byte of 200 gives 200 % 64 = 8, which picks the symbol "8".
    for (char& byte : text) byte = ALPHABET[static_cast<unsigned char>(byte) % ALPHABET.size()];
    return text;
}

}  // namespace

// With "a" stored, "b" replaces it, while "a" or an empty user does not. With nothing stored the
// answer is true whatever the credential holds.
bool ReplacesStoredAppleId(std::string_view stored, std::string_view credentialUser) {
    return stored.empty() || (!credentialUser.empty() && credentialUser != stored);
}

void BackendManager2::SignInWithApple(bool fromSettings) {
    StartRoutine(PerformLoginWithAppleIdAndBackend(fromSettings));
}

Routine BackendManager2::PerformLoginWithAppleIdAndBackend(bool fromSettings) {
    const std::string rawNonce = GenerateRandomString(NONCE_LENGTH);
    // The platform gets only the hash, and the raw nonce goes to the backend with the token, which
    // lets the backend check that the token was issued for this request.
    const auto login = co_await services::TheAppleSignIn().LogInWithNonce(ToHex(Sha256(rawNonce)));
    // Read before the backend sign-in, because afterwards there is a current user in either case.
    const bool isMove = TheBackend().CurrentUser().has_value();
    // A request from the login page is refused while somebody is signed in; only the settings may
    // start a move.
    if (!login.Succeeded() || (isMove && !fromSettings)) co_return StopRoutinesAndShowErrorPage();

    const services::AppleCredential& credential = login.Result();
    // The platform gives the name only once, so it is kept even if the sign-in should fail.
    if (!credential.fullName.empty())
        Preferences::SetString(MyPluginManager::AppleIdName, credential.fullName);
    isMove ? HoldSaving() : Preferences::DeleteKey(GameData::PLAYER_PRESENT);
    Loader().ShowLoadingPage(false);
    // Starts after the platform's own dialog, so the time the player spends there is not counted.
    StartRoutineForConnectionTimeOut();

    const auto signIn = co_await TheBackend().SignInWithApple(credential.identityToken, rawNonce);
    if (signIn.IsFaulted())
        co_return Fail("ERROR :signin with apple error+" + signIn.Error(), Loading_AppleLoginError);
    if (signIn.IsCancelled()) {
        co_return Fail(isMove ? "ERROR :sign in with apple error" : "ERROR :signin with apple error",
                       Loading_AppleLoginError);
    }
    if (ReplacesStoredAppleId(Preferences::GetString(MyPluginManager::AppleId), credential.user))
        Preferences::SetString(MyPluginManager::AppleId, credential.user);
    // InitializeBackend reads this at the next launch and then checks the credential.
    Preferences::SetInt(MyPluginManager::isAppleUser, 1);
    Loader().SetLoadingBarSlider(progress::SIGNED_IN);
    // Left logged in, the social account would be checked against this user at the next launch.
    TheSocialLogin().LogOut();
    Deck().SetUserFacebookAccount(false);
    Deck().SetUserFacebookId("", "");
    Deck().SetUserAppleAccount(true);
    Report(Loading_35);

    // A move may have two documents to choose between, so it leaves the login page's road here.
    if (isMove) co_return co_await ContinueAppleFromSettings();
    TriggerLoginEventOnce(GameData::TRIGGRED_APPLE_LOGIN, "Apple");
    CheckForUserData();
}

Routine BackendManager2::ContinueAppleFromSettings() {
    isNewStarting = false;
    const auto read = co_await TheBackend().Read(UserPath());
    if (!read.Succeeded())
        co_return Fail("ERROR : checkIfDBHasDataForAuth :" + read.Error(), Loading_CheckIfDataForAuth);
    saveDataFromOnlineV2 = RecordOf<UserPlayerCardSaveDataV2>(read);
    // Set before the panel is shown, because the choice handlers test it to tell this move from a
    // social one. The exchange leaves the deck with empty tickets.
    carriedTickets = std::exchange(Deck().ticketData, {});
    // With no document online there is nothing to choose, and this device's data is kept without
    // asking.
    saveDataFromOnlineV2 ? OfferBothDocuments() : KeepThisDeviceForApple();
}

void BackendManager2::KeepThisDeviceForApple() {
    ResumeSaving();
    const std::string name = Preferences::GetString(MyPluginManager::AppleIdName);
    // The platform may have given no name, and then the present nickname stays.
    Deck().ChangeNickName(name.empty() ? Deck().NickName : name);
    Deck().UpdateUserProfile();
    StartRoutineForConnectionTimeOut();
    CheckForUserData();
}

void BackendManager2::TakeOnlineDataForApple() {
    // The held value is dropped here, and the state is emptied before the load, so that nothing of
    // the previous player mixes with the online document.
    heldPlayerPresent.reset();
    Deck().ResetAllMyData();
    StartWithDataFromDbForAuth();
}

Routine BackendManager2::CheckAppleIdUserCredentialStatus() {
    const auto state = co_await services::TheAppleSignIn().GetCredentialState(
        Preferences::GetString(MyPluginManager::AppleId));
    // A check that fails says nothing about the credential, so the player stays signed in; only a
    // revoked one signs him out.
    if (!state.Succeeded()) co_return LogWarning("Cannot check the Apple credential: {}", state.Error());
    if (state.Result() == wire::CredentialState::Revoked) SignOutOfApple();
}

// Stopping the routines also ends the time-out, so the error page does not follow the panel.
void BackendManager2::SignOutOfApple() {
    // At start-up the chain is still under way, and would put the login page over the panel.
    StopAllRoutines();
    Loader().ShowLoggedOutPanel(true);
}

}  // namespace game
