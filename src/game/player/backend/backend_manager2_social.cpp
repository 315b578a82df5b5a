// Signing in with a social account, which is in play on one device at a time.
// The same roads serve the login page and a guest's move; `oldUser` tells them apart.

#include "game/player/backend/chain.h"
#include "game/player/backend/leader_board_manager.h"

namespace game {

using namespace chain;

// Entry from the login page. While initialisation is incomplete it sets `isInitFromFB`, hands over
// to InitBackend and starts no sign-in in this call. Otherwise it marks the attempt with
// `isNewStarting`, which FailSocialSignIn reads later to choose how a failure is undone, so the
// flag has to be set before the routine starts.
void BackendManager2::LoginAsFacebookAccount() {
    isInitFromFB = !isInitCompleted;
    if (isInitFromFB) return InitBackend();

    Loader().SetLoadingBarSlider(progress::SIGNING_IN);
    isNewStarting = true;
    Note("DEBUG : FB Login Start", Loading_36);
    StartRoutine(LogInFromLoginPage());
}

// Logs in to the social network first, then reads which device the account is linked to, and lets
// FollowSocialLink choose the road. A failed or cancelled login ends in FailSocialSignIn, while a
// failed read of the link ends in Fail.
Routine BackendManager2::LogInFromLoginPage() {
    // The time that a player takes over a password is not the server's fault.
    checkForTimeoutTimerAndStop();
    const auto login = co_await TheSocialLogin().LogIn();
    if (!login.Succeeded()) {
        co_return FailSocialSignIn(login.IsCancelled()
                                       ? "DEBUG : FB Login Failed by cancellation"
                                       : "DEBUG : FB Login Failed with error :" + login.Error());
    }
    // From here on it is the server that is waited for, so the timer stopped above has to run
    // again.
    StartRoutineForConnectionTimeOut();
    Note("DEBUG : FB Login Success", Loading_37);
    TriggerLoginEventOnce("TriggredFbLogin", "FaceBook");
    // Whatever this device still holds is another user's.
    Preferences::DeleteKey(GameData::PLAYER_PRESENT);

    // LinkPath contains the social id, which is empty while logged out, so this read has to follow
    // the successful login.
    const auto link = co_await TheBackend().Read(LinkPath());
    Loader().SetLoadingBarSlider(progress::SIGNED_IN);
    // Must stand before TextOf, which returns "" for a failed read as well as for an empty node.
    // Without this check a lost connection would look like an account with no link, and
    // FollowSocialLink would sign it up as new.
    if (!link.Succeeded())
        co_return Fail("ERROR : FB link check error :" + link.Error(), Loading_CheckFBIDForLogin);
    Note("DEBUG : FB link check success", Loading_38);
    co_await FollowSocialLink(TextOf(link));
}

// Chooses the road by the device named in the link. On device "A", an empty link leads to a
// sign-up, "A" leads straight to the relink, and "B" first asks whether that other device is in
// the middle of something.
Routine BackendManager2::FollowSocialLink(std::string linkedDeviceId) {
    if (linkedDeviceId.empty()) {
        SendLogToServer("DEBUG : SignUp with FB");
        co_await SignUpWithFacebook();
    } else if (linkedDeviceId == myDeviceId) {
        SendLogToServer("DEBUG : Sign in to FB and start relink");
        co_await SignInToFacebookAndReLink();
    } else {
        SendLogToServer("DEBUG : Check for fb id in other device");
        co_await CheckIfOtherFbDeviceIsInGame();
    }
}

// Goes from the social id to the user it plays as, and from there to that user's online record.
// Failed reads are logged and do not stop the sign-in; it is refused when a record arrives that
// says the player is both online and busy.
Routine BackendManager2::CheckIfOtherFbDeviceIsInGame() {
    const auto owner = co_await TheBackend().Read(SaveIdPath());
    if (owner.Succeeded()) {
        Note("DEBUG : checkotherdevicedata success", Loading_39);
    } else {
        SendLogToServer("ERROR :FB login check other deive is logged in error+" + owner.Error());
    }
    const auto read = co_await TheBackend().Read(UserPath(TextOf(owner)) + "/onlineData");
    if (read.Succeeded()) {
        Note("DEBUG : login with FB other device onlinedata success", Loading_40);
    } else {
        SendLogToServer("DEBUG : login with facebook other device online data fail");
    }

    // Being online is not enough to refuse. An account that is online but not busy is taken over
    // by the relink below, which can then send the other device a log-out.
    if (const auto other = RecordOf<CurrentOnlineData>(read); other && other->isOnline && other->isBusy) {
        co_return FailSocialSignIn("DEBUG: FB data online in other device");
    }
    SendLogToServer(isNewStarting ? "DEBUG : login as FB new data and link with device id"
                                  : "DEBUG : login as FB Compare local data and play");
    co_await SignInToFacebookAndReLink();
}

// Turns the social token into a back-end sign-in, reads the saved document, claims the account for
// this device and tells the device that had it last. Both the login page and a guest's move end
// here, and they part again at the bottom. A failure up to the reading of the document leaves the
// links as they were.
Routine BackendManager2::SignInToFacebookAndReLink() {
    // `value()` presumes a token, so a social login must have succeeded before this routine is
    // started.
    const auto signIn =
        co_await TheBackend().SignInWithSocialToken(TheSocialLogin().CurrentToken().value().token);
    if (!signIn.Succeeded()) {
        co_return FailSocialSignIn(
            signIn.IsCancelled()
                ? "ERROR : Login as FB cancel during token creation"
                : "ERROR : Login as FB canceld with error during token creation:" + signIn.Error(),
            Loading_FBSignInAndRelink);
    }
    SendLogToServer("DEBUG : Login as FB token creation success");

    // Read before the account is claimed: one whose document cannot be had is left to the device that has it.
    const auto read = co_await TheBackend().Read(UserPath());
    saveDataFromOnlineV2 = RecordOf<UserPlayerCardSaveDataV2>(read);
    // RecordOf gives none for three different cases, and this line tells them apart. A node that
    // is null is an account without a document and may go on. A failed read, or a node with
    // content that does not parse, such as plain text, ends the attempt, so that a document nobody
    // could read is not taken for an absent one.
    if (!read.Succeeded() || (!saveDataFromOnlineV2 && !read.Result().is_null())) {
        co_return FailSocialSignIn("ERROR : login as FB usersavedata retrive error",
                                   Loading_FBSignInAndRelink);
    }
    SendLogToServer("ERROR : login as FB usersavedata retrive");
    if (!saveDataFromOnlineV2) SendLogToServer("ERROR : login as FB usersavedata retrive is NULL");

    RecordSocialIdentity();
    Deck().SetUserFacebookAccount(true);
    Deck().SetUserFacebookId(FacebookController::GetAccessToekn(), getMailID());
    co_await LinkCurrentUserIdToFacebookDb(false);

    // The token comes from the document read above and names the device that saved it. It is empty
    // when there is no document. Comparing it with the token in use here keeps this device from
    // logging itself out. The message is started without being awaited, so a slow call does not
    // hold up the sign-in.
    const std::string lastDevice = saveDataFromOnlineV2 ? saveDataFromOnlineV2->onlineData.myUserTokenId : "";
    if (!lastDevice.empty() && lastDevice != Deck().myUserTokenId)
        StartRoutine(SendLogOutToOtherFbDevice(lastDevice));

    // Without `oldUser` this is the login page, and the friends come next. A guest who moves has
    // data of his own: if the account has a document too, both are offered, and if it has none,
    // there is nothing to choose and the current data is kept.
    if (!oldUser) {
        co_await GetFacebookFriendData();
    } else if (saveDataFromOnlineV2) {
        OfferBothDocuments();
    } else {
        co_await KeepCurrentData();
    }
}

// The road for an account whose link is empty. No saved document is read here, and the nickname is
// taken from the social account.
Routine BackendManager2::SignUpWithFacebook() {
    const auto signIn =
        co_await TheBackend().SignInWithSocialToken(TheSocialLogin().CurrentToken().value().token);
    if (!signIn.Succeeded()) co_return FailSocialSignIn("ERROR : SignUp with FB error :" + signIn.Error());
    SendLogToServer("DEBUG : SignUp with FB success");

    RecordSocialIdentity();
    ResumeSaving();
    Deck().ChangeNickName(signIn.Result().displayName);
    // The path of the tickets is built from the current user id, so this has to come after the
    // sign-in; earlier, they would be written under whoever was signed in before.
    co_await WriteTicketsInMemory();
    co_await LinkCurrentUserIdToFacebookDb(true);
    co_await GetFacebookFriendData();
}

// Called by both roads once the back end has accepted the token, because `CurrentUser().value()`
// presumes a signed-in user. The controller's fields are set first, since the leaderboard is sent
// the name and id from them.
void BackendManager2::RecordSocialIdentity() {
    // The account is this device's again, so the next word of a take-over is real news.
    isLoggedOutDueToOtherFb = false;
    FacebookController& social = *FacebookController::Instance;
    social.myFbId = FacebookController::GetAccessToekn();
    social.myFbNickName = TheBackend().CurrentUser().value().displayName;
    LeaderBoardManager::Instance->SendUserFBdataToServer(GetUserID(), social.myFbNickName, Deck().FlagId,
                                                         social.myFbId);
}

// Writes the two nodes that later sign-ins rely on: the device id, which FollowSocialLink and
// CheckIfFacebookIdIsLinked compare with their own, and the user id, from which
// CheckIfOtherFbDeviceIsInGame finds the player's record. The writes run one after the other, and
// a failed first does not stop the second. The caller is not told of a failure; it shows in the
// log and, for a sign-up, as an event.
Routine BackendManager2::LinkCurrentUserIdToFacebookDb(bool isSignUp) {
    const struct {
        std::string path, value;
        const char* nameAtSignIn;
        const char* nameAtSignUp;
    } links[] = {
        {LinkPath(), myDeviceId, "FacebookLinkedDeviceIdData", "db"},
        {SaveIdPath(), GetUserID(), "FacebookLinkedUserSaveIds", "SAVE IDS"},
    };
    for (const auto& link : links) {
        const bool written = (co_await TheBackend().Write(link.path, link.value)).Succeeded();
        SendLogToServer(isSignUp ? fmt::format("ERROR: Login To FB link current user id to {} {}",
                                               link.nameAtSignUp, written ? "success" : "failed")
                                 : fmt::format("{} : {}", written ? "DEBUG" : "ERROR", link.nameAtSignIn));
        if (isSignUp && !written) Report(Loading_LinkFBCurrentUserToDB);
    }
}

// Takes the token by value because the caller starts this routine without waiting for it, and the
// caller's own string may be gone while the call is still under way.
Routine BackendManager2::SendLogOutToOtherFbDevice(std::string token) {
    const auto sent =
        co_await TheBackend().Call("facebookLogout", {{"text", token},
                                                      {"senderDeviceId", "asdasd"},
                                                      {"fbId", FacebookController::GetAccessToekn()},
                                                      {"push", true}});
    if (!sent.Succeeded())
        Note("ERROR : login as FB sign out other devices error", Loading_SignoutInOtherDeviceForFBError);
}

// Checks whether the account still belongs to this device. On device "A", a link of "A" goes on to
// the friends, "B" shows the logged-out panel, and a null node becomes "empty", which differs from
// "A" and so does the same. A node that holds something other than text gives "" and ends with a
// log line.
Routine BackendManager2::CheckIfFacebookIdIsLinked() {
    const auto link = co_await TheBackend().Read(LinkPath());
    Report(Loading_21);
    if (!link.Succeeded()) {
        SendLogToServer("ERROR :on launch check if facebook id is linked error");
        co_return Fail("ERROR :FB Login On Launch error with database link");
    }
    // No device at all is another device; a device without a name is a broken record, and the time-out
    // ends the attempt.
    const std::string linkedDevice = link.Result().is_null() ? "empty" : TextOf(link);
    if (linkedDevice.empty()) co_return SendLogToServer("ERROR :FB Login On Launch error with database link");
    if (linkedDevice != myDeviceId) {
        isLoggedOutDueToOtherFb = true;
        Note("DEBUG :FB Login On Launch : log out from panel", Loading_23);
        co_return Loader().ShowLoggedOutPanel(false);
    }
    SendLogToServer("DEBUG :FB Login On Launch : get friends data");
    co_await GetFacebookFriendData();
}

// The common end of a failed attempt. Either way the social network is logged out; then a login
// from the login page also drops its back-end sign-in, while a move from inside the game is
// abandoned. The panel comes last, after the state has been put back.
void BackendManager2::FailSocialSignIn(const std::string& line, std::optional<E_EVENT_NAME> event) {
    Note(line, event);
    TheSocialLogin().LogOut();
    isNewStarting ? SignOutOfCurrentAuth() : AbandonAccountMove();
    Loader().ShowFacebookFailPanel();
}

}  // namespace game
