/*
 * Sets up the hub of phone services and handles its reminders, ad requests, rewards, back key,
 * power-up and hidden log switch. AddPlatformServices loads the layout once; the hub then claims
 * its singleton, clears old reminders and sets the default ones anew, while analytics and the
 * store start after a short delay. Ads make a round trip: a request silences the game and goes to
 * MobileAdManager, which calls AddRewards here once a video has paid out.
 */
#include "game/player/platform/my_plugin_manager.h"

#include <ranges>

#include "base/clock.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/economy/signed_in_account.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/mobile_ad_manager.h"
#include "services/phone/phone.h"

namespace game {
namespace {

constexpr float INIT_DELAY = 0.15f;
constexpr int REPORTER_TAPS = 20;
constexpr float REPORTER_WINDOW = 10;
constexpr int VIDEO_MILESTONES[] = {20, 30, 40, 50, 100, 200};

struct Reminder {
    const char* title;
    const char* text;
    int minutes;
};

// The times count from the start of the run, which also cancels the earlier reminders: 24 * 60
// minutes become 86,400 seconds from now.
constexpr Reminder DEFAULT_REMINDERS[] = {
    {"Your team is waiting", "The pitch is ready. Come and bat!", 24 * 60},
    {"Missing the crease?", "New cards and rivals are waiting for you.", 3 * 24 * 60},
    {"Time for a comeback", "Collect your rewards and play a quick duel.", 7 * 24 * 60},
};

}  // namespace

REGISTER_CONTROLLER(MyPluginManager);

void AddPlatformServices() {
    if (MyPluginManager::instance) return;
    // This comes before the layout, because components created from it use the phone's services as
    // early as OnCreate.
    services::RestartPhone();
    LoadLayout("platform/services");
}

void MyPluginManager::OnCreate() {
    // A duplicate must leave here, before it takes over as economy reporter or cancels the first
    // one's reminders.
    if (!BecomeSingleton(instance)) return;
    economyReporter = this;
    Invoke(&MyPluginManager::Init, INIT_DELAY);
    // Cancelling belongs in OnCreate, since OnStart schedules the new reminders and a later call
    // would wipe them.
    services::TheNotifications().CancelAll();
}

void MyPluginManager::OnStart() {
    for (const Reminder& reminder : DEFAULT_REMINDERS) {
        Remind(reminder.title, reminder.text, TimeSpan::FromMinutes(reminder.minutes).TotalSeconds(),
               std::nullopt);
    }
}

void MyPluginManager::Init() {
    InitAnalytics();
    ListenToStore();
}

std::string MyPluginManager::UserId() {
    return SignedInUserId();
}

void MyPluginManager::ShowAdNetworkRewardedVideo(const std::string& placementKey) {
    SetAdPlaying(true);
    MobileAdManager::Instance->ShowRewardVideo(placementKey);
}

void MyPluginManager::ShowAdNetworkInterstitialAd() {
    const UserDeckManager& user = *UserDeckManager::Instance;
    // These checks come before SetAdPlaying, so a user who gets no ad does not lose the sound.
    if (user.IsAdFree() || !user.isIntersitialAdActive()) return;
    SetAdPlaying(true);
    SendEventData(E_EVENT_NAME::Interstitial_Ads_Shown);
    MobileAdManager::Instance->ShowInterstitalAd();
}

void MyPluginManager::AddRewards(const std::string& placementKey) {
    AttributionRewardVideoSucess(placementKey);
    SendEventData(E_EVENT_NAME::Rewarded_Video_Ads_RewardsAdded, {REWARDED_VIDEO_LABEL, placementKey});
    // The count rises before the event, so listeners see a number that includes this video.
    const int watched = ++UserDeckManager::Instance->watchVideoCount;
    LogInfo("sending ad complete evetn in {}", placementKey);
    OnRewardedAdsCompleteEvent(placementKey);
    // The milestones must stay in ascending order, as the loop stops at the first one not passed.
    // With 45 watched, the events for 20, 30 and 40 are sent; with exactly 20, none is. NthEvent
    // needs the matching events to follow one another in the same order.
    for (int i = 0; i < std::ssize(VIDEO_MILESTONES) && watched > VIDEO_MILESTONES[i]; ++i) {
        SendEventData(NthEvent(E_EVENT_NAME::WatchVideoCount_GreaterThan20, i),
                      {fmt::format("Count_{}", watched)});
    }
}

void MyPluginManager::ScheduleNotification(const std::string& title, const std::string& message,
                                           double delaySeconds, int id) {
    Remind(title, message, delaySeconds, id);
}

void MyPluginManager::Remind(const std::string& title, const std::string& message, double delaySeconds,
                             std::optional<int> id) {
    // Each reminder takes a fresh number, so no two share a channel within a run. Number 1 gives
    // "kvr2_localnotification_1" without an id and "kvrLive_localnotification_1" with one.
    const std::string number = std::to_string(channelID++);
    services::NotificationChannel channel{"kvr2_localnotification_" + number, "Default Channel"};
    if (id) channel = {"kvrLive_localnotification_" + number, "kvrLive_Notify_" + number};
    services::TheNotifications().Schedule(
        {id, channel, title, message, WallClock().LocalNow().AddSeconds(delaySeconds)});
}

void MyPluginManager::CancelNotificationBasedOnID(int id) {
    services::TheNotifications().Cancel(id);
}

bool MyPluginManager::TakeBackKey() {
    // Children are walked from last to first, and the first active, blocking layer settles the
    // matter. It takes the key even when it has no button to close it, so nothing beneath reacts.
    for (const Ref<Node>& layer : node->Children() | std::views::reverse) {
        if (!layer->IsActiveSelf() || !layer->Require<Widget>()->blocks) continue;
        for (const char* wayOut : {"close", "cancel", "later"}) {
            if (const Ref<Node> button = layer->TryFind(wayOut)) button->Require<Button>()->clicked();
        }
        return true;
    }
    return false;
}

void MyPluginManager::Enable2XRuns() {
    // Only a change from off to on counts: enabling twice in a row adds one use, while enabling,
    // disabling and enabling again adds two.
    if (!std::exchange(DoubleRunsEnabled, true)) ++powerUpUsed;
}

void MyPluginManager::ResetPowerUp() {
    powerUpUsed = 0;
    DoubleRunsEnabled = false;
}

void MyPluginManager::VibrateDevice() {
    services::TheDevice().Vibrate();
}

bool MyPluginManager::CheckInternet() {
    // The answer is also stored, so `isInternetAvail` is only as fresh as the last call.
    return isInternetAvail = services::TheDevice().IsNetworkReachable();
}

void MyPluginManager::OnReporterEnableClicked() {
    if (isReporterEnabled) return;
    // The first tap opens a ten-second window that later taps do not extend. The twentieth tap
    // within it passes this check; if the window runs out first, the count returns to zero.
    if (++enableReporterCount < REPORTER_TAPS) {
        if (!reporterWindow.IsRunning()) reporterWindow = StartRoutine(ForgetReporterTaps());
        return;
    }
    isReporterEnabled = true;
    SetLogEnabled(true);
    VibrateDevice();
    if (reporterEnableButton) reporterEnableButton->SetActive(false);
    LogInfo("<color=blue> Reporter is enabled... </color>");
    reporterWindow.Stop();
}

Routine MyPluginManager::ForgetReporterTaps() {
    co_await RealSeconds(REPORTER_WINDOW);
    enableReporterCount = 0;
}

}  // namespace game
