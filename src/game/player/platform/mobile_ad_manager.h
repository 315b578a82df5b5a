// Keeps one rewarded video and one interstitial loaded, and covers the wait when the one asked for is not.
// Screens go through MyPluginManager.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"
#include "services/ads.h"

namespace game {

class MobileAdManager final : public Component {
public:
    static inline Ref<MobileAdManager> Instance;

    /// An ad starts or stops playing: the menu's music listens, and goes quiet meanwhile.
    static inline Event<bool> adPlaying;

    void ShowRewardVideo(const std::string& placementKey);
    void ShowInterstitalAd();
    /// Gives up the wait.
    void AdNotLoaded();

private:
    using AdKind = services::AdKind;
    /// An ad that is loading or loaded.
    using Slot = std::optional<Task<services::Ad>>;

    void OnCreate() override;
    void OnUpdate() override;

    void Initialise();
    void Request(AdKind kind);
    void ShowOrWaitFor(AdKind kind);
    bool IsLoaded(AdKind kind);
    void Show(AdKind kind);
    void Replace(AdKind kind);
    Slot& SlotOf(AdKind kind) { return kind == AdKind::Rewarded ? rewardedAd : interstitial; }
    services::AdEvents RewardedEvents();
    services::AdEvents InterstitialEvents();
    Routine GiveUpWaitingLater();
    Routine SettleVideo();

    Bound<Node> AdLoadingPage{"adLoading"};
    RoutineHandle wait;
    AdKind awaited = AdKind::Rewarded;
    bool initilized = false;
    Slot rewardedAd, interstitial;
    bool rewarded = false;
    std::string placementId;
    /// The last video that paid out. Revenue is reported under it, so one video late.
    std::string tempPlacementId;
};

/// An ad has the screen, or is about to: the game falls silent and ignores the back key.
void SetAdPlaying(bool playing);

}  // namespace game
