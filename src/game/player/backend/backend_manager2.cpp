/*
 * Brings the game from launch to a signed-in player and keeps a clock that follows the server's
 * time. OnStart enters InitBackend; once the dependency check passes, InitializeBackend asks the
 * server's time, and that answer, good or bad, starts the version check. One time-out routine
 * watches the attempt, and both its expiry and Fail end in StopRoutinesAndShowErrorPage.
 * GetServerTime sets three time fields together: ServerNow counts on from them, and OnUpdate
 * compares them to notice a sleep. Log lines gather in one string until a send of them succeeds.
 */
#include "engine/host/application.h"
#include "game/player/backend/chain.h"
#include "services/device.h"

namespace game {

using namespace chain;

namespace {

constexpr float START_UP_SECONDS = 30;
/// The device's clock ahead of the frames by more than this: the computer slept, or the clock was set.
constexpr double SLEEP_SECONDS = 10;
/// A phone's keychain outlives the app, so a fresh installation there must sign out once.
constexpr const char* HAS_SIGNED_OUT_ONCE = "MacFix";

}  // namespace

// A second instance returns at once, so the interface pointers and the event subscriptions stay
// with the first.
void BackendManager2::OnCreate() {
    if (!BecomeSingleton(Instance)) return;
    signedInAccount = this;
    startUpChain = this;
    UserDeckManager::resumed.Add(this, [this] {
        isLoggedOutDueToOtherFb = false;
        UserOnlineNow();
    });
    myDeviceId = TheBackend().DeviceId();
    // A stand-by value: realTimeWhenHeard is still empty, so ServerNow returns exactly this,
    // without moving on, until GetServerTime has finished.
    serverTimeWhenHeard = WallClock().UtcNow();
    TheBackend().reconnected.Add(this, [this] { StartRoutine(CatchUpAfterOutage()); });
}

void BackendManager2::OnStart() {
    InitBackend();
}

// Before the first answer realTimeWhenHeard is empty, so a resume during start-up does not start a
// second request beside the chain's own.
void BackendManager2::OnApplicationPause(bool paused) {
    if (!paused && realTimeWhenHeard && services::TheDevice().IsNetworkReachable())
        reaskServerTime = StartRoutine(GetServerTime(false, true));
}

/// Meanwhile the server has marked the player offline, and a push about another device would have been lost.
Routine BackendManager2::CatchUpAfterOutage() {
    if (Deck().isOnline) UserOnlineNow();
    // A guest has no social link to compare, and nothing is checked while the loading page is up.
    if (!TheSocialLogin().IsLoggedIn() || Loader().IsShown()) co_return;
    const std::string linkedDeviceId = TextOf(co_await TheBackend().Read(LinkPath()));
    // An empty id proves nothing, so only the id of another device logs the player out.
    if (!linkedDeviceId.empty() && linkedDeviceId != myDeviceId) LogoutToMainLogin();
}

void BackendManager2::InitBackend() {
    if (!services::TheDevice().IsNetworkReachable()) return Loader().ShowNoInternetPanel();
    Loader().SetLoadingBarSlider(0);
    // Started before the dependency check, so a check that fails or never answers still ends on
    // the error page. The return for a missing network comes earlier and leaves no timer behind.
    StartRoutineForConnectionTimeOut(START_UP_SECONDS);
    TheBackend().CheckDependencies().Then(this, [this](const Task<>& check) {
        // The time-out then ends the attempt.
        if (!check.Succeeded())
            return Note("ERROR :Backend dependency issue", Loading_BackendDependencyError);
        InitializeBackend();
        // The exchange empties launchLink, so a second pass through here does not handle the same
        // link again.
        if (const std::string link = std::exchange(TheBackend().launchLink, {}); !link.empty()) {
            OnDynamicLinkReceived(link);
        }
    });
}

void BackendManager2::InitializeBackend() {
    Report(Loading_1);
    Loader().SetLoadingBarSlider(progress::BACKEND);
    Deck().SetUserTokenId(TheBackend().PushToken());
    Report(Loading_2);
    // The chain goes on from inside this routine; the iOS steps below run beside it.
    StartRoutine(GetServerTime(true));

    if (Application::GetPlatform() != Platform::IOS) return;
    if (!Preferences::HasKey(HAS_SIGNED_OUT_ONCE)) {
        Preferences::SetInt(HAS_SIGNED_OUT_ONCE, 1);
        SignOutOfCurrentAuth();
    }
    // For an Apple user the credential is checked while the chain runs, and a revoked one stops
    // the chain through SignOutOfApple.
    if (Preferences::GetInt(MyPluginManager::isAppleUser) == 1) {
        Deck().SetUserAppleAccount(true);
        StartRoutine(CheckAppleIdUserCredentialStatus());
    }
}

void BackendManager2::OnUpdate() {
    // While a request is running the gap stays open, and without this test each frame would send
    // another.
    if (!realTimeWhenHeard || reaskServerTime.IsRunning()) return;
    const double deviceSeconds = (WallClock().UtcNow() - deviceTimeWhenHeard).TotalSeconds();
    // If the device's clock has gone on 3600 seconds and the frames' clock only 5, the gap is 3595
    // and the time is asked again. The answer resets both references, which closes the gap.
    if (deviceSeconds - (Time::PreciseRealNow() - *realTimeWhenHeard) > SLEEP_SECONDS)
        reaskServerTime = StartRoutine(GetServerTime(false, true));
}

Routine BackendManager2::GetServerTime(bool isStart, bool isReask) {
    const auto answer = co_await TheBackend().Call("getServerTime", {{"text", ""}, {"push", true}});
    // A call that succeeds but carries no whole number counts as a failure too.
    if (answer.Succeeded() && Member(answer.Result(), "msg").is_number_integer()) {
        serverTimeWhenHeard = DateTime::FromUnixMilliseconds(IntMember(answer.Result(), "msg"));
    } else if (isReask) {
        // ServerNow still counts from the old realTimeWhenHeard here. Were that field set first,
        // the time elapsed since the last answer would be lost.
        serverTimeWhenHeard = ServerNow();
    } else {
        serverTimeWhenHeard = WallClock().UtcNow();
        Note("Get Server Time :" + answer.Error(), Loading_ReadDateTimeError);
    }
    realTimeWhenHeard = Time::PreciseRealNow();
    deviceTimeWhenHeard = WallClock().UtcNow();
    // Only the start-up request carries the chain on, and it does so even when the device's clock
    // had to serve.
    if (isStart) StartRoutine(CheckForLatestVersion());
}

// Worked out on demand, so that nothing that stops the chain can stop the clock.
DateTime BackendManager2::ServerNow() const {
    // Read once, so that the difference is exactly zero while no answer has been heard. Heard at
    // 100.0 and asked at 107.9, the clock has moved on by 7 seconds.
    const double now = Time::PreciseRealNow();
    return serverTimeWhenHeard.AddSeconds(std::floor(now - realTimeWhenHeard.value_or(now)));
}

std::string BackendManager2::UserId() const {
    return TheBackend().CurrentUser() ? TheBackend().CurrentUser()->uid : NO_USER;
}

std::string BackendManager2::getMailID() {
    return Instance && TheBackend().CurrentUser() ? TheBackend().CurrentUser()->email : "";
}

void BackendManager2::UserAuthIsPresentContinue() {
    Loader().SetLoadingBarSlider(progress::STILL_SIGNED_IN);
    if (!TheSocialLogin().IsLoggedIn()) {
        Note("DEBUG :Guest login On Launch", Loading_9);
        return CheckForUserData();
    }
    FacebookController::Instance->myFbId = FacebookController::GetAccessToekn();
    FacebookController::Instance->myFbNickName = TheBackend().CurrentUser()->displayName;
    Note("DEBUG :FB Login On Launch", Loading_10);
    StartRoutine(CheckIfFacebookIdIsLinked());
}

void BackendManager2::LoadCompleteStartGame() {
    Deck().SetUserDeviceId(myDeviceId);
    Report(Loading_16);
    Loader().SetLoadingBarSlider(progress::COMPLETE);
    SendOnlineNotificationsToFacebookFriends();
    Deck().StartLoad();
}

// There is one deadline at a time: a new one stops the last, so a later step is not cut short by
// the time an earlier one used.
void BackendManager2::StartRoutineForConnectionTimeOut(float seconds) {
    routineForLoginTime.Stop();
    routineForLoginTime = StartRoutine(routineForLoginTimer(seconds));
}

Routine BackendManager2::routineForLoginTimer(float seconds) {
    co_await RealSeconds(seconds);
    LogWarning("Connection time out error..");
    StopRoutinesAndShowErrorPage();
}

void BackendManager2::StopRoutinesAndShowErrorPage() {
    // Comes first, so that no waiting step resumes and works on a player who has been forgotten.
    // The caller may be one of these routines itself, as the timer is.
    StopAllRoutines();
    services::TheAccountPrompt().Cancel();
    ForgetPlayer();
    Note("ERROR: LOADING TIME OUT ERROR", Loading_TimeOutError);
    Loader().ShowTimeOutPopUp(!isInitCompleted);
}

void BackendManager2::Report(E_EVENT_NAME event) {
    if (MyPluginManager::instance) MyPluginManager::instance->SendEventData(event);
}

void BackendManager2::Note(const std::string& line, std::optional<E_EVENT_NAME> event) {
    SendLogToServer(line);
    if (event) Report(*event);
}

// This does not leave the calling routine, so callers write co_return before it to keep their
// later steps from running.
void BackendManager2::Fail(const std::string& line, std::optional<E_EVENT_NAME> event) {
    Note(line, event);
    StopRoutinesAndShowErrorPage();
}

void BackendManager2::SendLogToServer(const std::string& message) {
    LogInfo("Backend: {}", message);
    _serverLogValues += message + "\n";
}

void BackendManager2::SendLogOnFeedback() {
    if (TheBackend().CurrentUser()) _serverLogValues += " \n // USER ID :" + GetUserID();
    TheBackend().Call("serverLog", {{"msg", _serverLogValues}}).Then(this, [this](const Task<Json>& sent) {
        // After a failed send the lines stay, and go out with the next one.
        if (sent.Succeeded()) _serverLogValues.clear();
    });
}

}  // namespace game
