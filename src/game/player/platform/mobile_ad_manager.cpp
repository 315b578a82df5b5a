/*
 * Runs a cycle of loading, waiting, showing and reloading for two ad slots. A request plays a
 * loaded ad at once; otherwise the loading page goes up and OnUpdate watches for the awaited kind,
 * until the ad arrives or a time limit, the cancel button or a failed load ends the wait. Once an
 * ad has closed or failed to show, Replace empties its slot and loads the next one. For a video,
 * the placement key is kept from the request until the close, when it decides which reward is
 * paid.
 */
#include "game/player/platform/mobile_ad_manager.h"

#include "engine/ui/layout.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/player/platform/platform_setting.h"
#include "game/records/data/game_data.h"
#include "game/records/presentation/audio/sound_switch.h"

namespace game {
namespace {

using services::TheAds;

constexpr float LONGEST_WAIT = 6;

void Report(E_EVENT_NAME event, EventData data = {}) {
    MyPluginManager::instance->SendEventData(event, std::move(data));
}

}  // namespace

REGISTER_CONTROLLER(MobileAdManager);

void SetAdPlaying(bool playing) {
    // The flag changes before the event is raised, so a listener that reads it sees the new state.
    GameData::isAdsPlaying = playing;
    MobileAdManager::adPlaying(playing);
}

void MobileAdManager::OnCreate() {
    Instance = this;
    OnClick("adLoading/cancel", &MobileAdManager::AdNotLoaded);
    Initialise();
}

void MobileAdManager::Initialise() {
    TheAds().Initialise().Then(this, [this](const Task<>& ready) {
        // `initilized` stays false after a failure, so the next Request tries to initialise again.
        if (!ready.Succeeded()) return LogWarning("no ads: {}", ready.Error());
        initilized = true;
        Request(AdKind::Rewarded);
        Request(AdKind::Interstitial);
    });
}

void MobileAdManager::Request(AdKind kind) {
    // The kind need not be remembered, because a successful Initialise requests both.
    if (!initilized) return Initialise();
    // A filled slot is loading or loaded already, and a second load would replace it.
    if (SlotOf(kind)) return;
    const bool isVideo = kind == AdKind::Rewarded;
    SlotOf(kind) =
        TheAds().Load(kind, PlatformSetting(isVideo ? "ad_unit_rewarded" : "ad_unit_interstitial"));
    SlotOf(kind)->Then(this, [=, this](const Task<services::Ad>& load) {
        if (load.Succeeded()) return;
        // A failed load left in the slot would stop later requests at the check above, and this
        // kind would never load again.
        SlotOf(kind).reset();
        if (!isVideo) Report(E_EVENT_NAME::Interstitial_Ads_Failed);
        // The other kind may be on screen, and must stay silent.
        if (AdLoadingPage->IsActiveSelf() && awaited == kind) AdNotLoaded();
    });
}

void MobileAdManager::Replace(AdKind kind) {
    SetAdPlaying(false);
    // The slot must be emptied first, or Request would take the used ad for a loaded one and
    // return.
    SlotOf(kind).reset();
    Request(kind);
}

bool MobileAdManager::IsLoaded(AdKind kind) {
    return SlotOf(kind) && SlotOf(kind)->Succeeded();
}

void MobileAdManager::ShowRewardVideo(const std::string& placementKey) {
    placementId = placementKey;
    // A loaded video plays even without a connection. With neither, the request is dropped without
    // a loading page, and the silence that the caller put on is lifted.
    if (!IsLoaded(AdKind::Rewarded) && !MyPluginManager::CheckInternet()) return SetAdPlaying(false);
    ShowOrWaitFor(AdKind::Rewarded);
}

void MobileAdManager::ShowInterstitalAd() {
    ShowOrWaitFor(AdKind::Interstitial);
}

void MobileAdManager::ShowOrWaitFor(AdKind kind) {
    if (IsLoaded(kind)) return Show(kind);
    Request(kind);
    // A wait already under way goes on unchanged: the new request neither alters `awaited` nor
    // restarts the time limit.
    if (AdLoadingPage->IsActiveSelf()) return;
    awaited = kind;
    AdLoadingPage->SetActive(true);
    wait = StartRoutine(GiveUpWaitingLater());
}

Routine MobileAdManager::GiveUpWaitingLater() {
    co_await Seconds(LONGEST_WAIT);
    AdNotLoaded();
}

// Only the wait ends, not the load. The slot keeps its task, so an ad that arrives late is ready
// for the next request, and with the page hidden OnUpdate does not show it unasked.
void MobileAdManager::AdNotLoaded() {
    wait.Stop();
    AdLoadingPage->SetActive(false);
    SetAdPlaying(false);
}

void MobileAdManager::OnUpdate() {
    if (AdLoadingPage->IsActiveSelf() && IsLoaded(awaited)) Show(awaited);
}

void MobileAdManager::Show(AdKind kind) {
    // A time limit left running would call AdNotLoaded during the ad and bring the sound back over
    // it.
    wait.Stop();
    AdLoadingPage->SetActive(false);
    SetAdPlaying(true);
    const bool isVideo = kind == AdKind::Rewarded;
    if (isVideo) Report(E_EVENT_NAME::Rewarded_video_Ads_Shown, {REWARDED_VIDEO_LABEL, placementId});

    TheAds().Show(SlotOf(kind)->Result(), IsSoundOn(), isVideo ? RewardedEvents() : InterstitialEvents());
}

services::AdEvents MobileAdManager::RewardedEvents() {
    services::AdEvents events;
    events.failed = IfAlive([this](const std::string& error) {
        Report(E_EVENT_NAME::Rewarded_Video_Ads_Failed, {REWARDED_VIDEO_LABEL, error});
        Replace(AdKind::Rewarded);
    });
    events.paid = IfAlive([this](const services::AdValue& value) {
        MyPluginManager::instance->AttributionTriggerAdRevenue(value, tempPlacementId);
    });
    // Earning only sets a mark; SettleVideo pays after the close.
    events.rewardEarned = IfAlive([this] { rewarded = true; });
    events.closed = IfAlive([this] { StartRoutine(SettleVideo()); });
    return events;
}

Routine MobileAdManager::SettleVideo() {
    // An ad network may report the reward after the close, but within the same frame.
    co_await EndOfFrame();
    Report(E_EVENT_NAME::Rewarded_Video_Ads_Closed, {REWARDED_VIDEO_LABEL});
    Replace(AdKind::Rewarded);
    // The key and the mark are taken and cleared before AddRewards runs, so a listener may ask for
    // another video without its key being wiped, and one reward cannot pay twice. A video closed
    // early has no mark and ends here, already reported and replaced.
    const std::string placementKey = std::exchange(placementId, {});
    if (!std::exchange(rewarded, false)) co_return;
    tempPlacementId = placementKey;
    MyPluginManager::instance->AddRewards(placementKey);
}

services::AdEvents MobileAdManager::InterstitialEvents() {
    services::AdEvents events;
    events.failed = IfAlive([this](const std::string&) {
        Report(E_EVENT_NAME::Interstitial_Ads_Failed);
        Replace(AdKind::Interstitial);
    });
    // The user's state counts the interstitials that were shown.
    events.opened = [] {
        // The callback captures nothing of this component, so it needs no IfAlive, only the check
        // that the user's state exists.
        if (UserDeckManager::Instance) ++UserDeckManager::Instance->interstitialVideoCount;
    };
    events.closed = IfAlive([this] {
        Report(E_EVENT_NAME::Interstitial_Ads_Closed);
        Replace(AdKind::Interstitial);
    });
    return events;
}

}  // namespace game
