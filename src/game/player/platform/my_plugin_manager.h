// The one front door to the phone's services: analytics, ads, reminders, purchases, sharing and links.
// It outlives every scene, and carries the duel's double-runs power-up from ball to ball.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/platform/platform_keys.h"
#include "game/records/data/analytics_events.h"
#include "game/records/fwd.h"
#include "game/records/store/product_ids.h"

namespace services {
struct AdValue;
}

namespace game {

/// For the loader scene: creates the hub with its waiting pop-up, Purchaser, MobileAdManager, GpgsManager,
/// OfferAgentManager, TournamentTicketSyncManager, IapMessageManager and the stand-ins' sheets. Later calls
/// do nothing.
void AddPlatformServices();

/// The room's invitation link, which BackendManager2::GetDynamicLink also gives. It is written to the log.
std::string RoomInvitationLink(const std::string& roomId);

/// How the player came across a product.
enum class StoreSighting { Clicked, OfferShown, OfferClicked };

class MyPluginManager final : public Component,
                              public ProductIds,
                              public PlacementKeys,
                              public NotificationIds,
                              public AttributionTokens,
                              public EconomyReporter {
public:
    using E_EVENT_NAME = game::E_EVENT_NAME;
    using EventData = game::EventData;

    static inline Ref<MyPluginManager> instance;

    // Preference keys of the Apple sign-in, and its scratch slot
    static constexpr const char* isAppleUser = "prefs_appleUser";
    static constexpr const char* AppleId = "prefs_userAppleId";
    static constexpr const char* AppleIdName = "prefs_userAppleName";
    std::string appleUserNameTemp;

    // Analytics and attribution (my_plugin_manager_analytics.cpp)

    void SendEventData(E_EVENT_NAME event, EventData data = {}) override;
    void SendLeaderboardEvent(E_EVENT_NAME event) { SendEventData(event); }
    void SendSocialPurchaseEvent(const std::string& productId, double price, const std::string& currencyCode);
    /// "Guest", "Apple" or "FaceBook".
    void AttributionTriggerLoginEvent(const std::string& loginType);
    void AttributionInappClicked(const std::string& productId, const std::string& price,
                                 const std::string& currencyCode);
    void AttributionSetRevenue(double price, const std::string& currencyCode,
                               const std::string& transactionId, const std::string& productId);
    void AttributionInappFailed(const std::string& productId, const std::string& price,
                                const std::string& currencyCode, const std::string& reason);
    void AttributionTriggerEvent(AttributionToken token);
    /// Lords, Cape Town and Dubai have an event of their own; every ground but the first, an attribution.
    void ReportRoomUnlocked(int roomIndex) override;
    void AttributionRewardVideoSucess(const std::string& placementKey);
    void AttributionTriggerAdRevenue(const services::AdValue& value, const std::string& placementKey);

    // Ads

    /// Carries the placement key of a video that was watched to the end. Listen while enabled, for your own
    /// key.
    static inline Event<const std::string&> OnRewardedAdsCompleteEvent;
    void ShowAdNetworkRewardedVideo(const std::string& placementKey);
    void ShowAdNetworkInterstitialAd();
    void AddRewards(const std::string& placementKey);

    // Reminders

    void ScheduleNotification(const std::string& title, const std::string& message, double delaySeconds,
                              int id) override;
    void CancelNotificationBasedOnID(int id) override;

    // Purchases (my_plugin_manager_store.cpp). The answer comes through Purchaser's events.

    /// `grant` gives the goods once the store has been paid: see `Purchaser::BuyIAPItem`.
    void PurchaseInAppItem(const std::string& productId, std::function<void()> grant = {});
    void PurchaseSubscriptionItem(const std::string& productId) { PurchaseInAppItem(productId); }
    void OnRestoreClick();
    bool isInAppInitialised() const;
    /// The store's first listing has come back, or failed; a failed one may be asked for again.
    bool IsStoreInitCompleted() const;
    bool IsStoreInitFailed() const;
    void RetryStoreInit();
    /// "0.99 USD", or "BUY" while the store does not know the product.
    std::string GetCostForIAPID(const std::string& productId) const;
    double getCostFromDecimal(const std::string& productId) const;
    float GetCostForIAPId(const std::string& productId) const {
        return static_cast<float>(getCostFromDecimal(productId));
    }
    std::string getCurrenycode() const;
    /// Counts and reports it, and saves. Kit bags go by their kit id.
    void IapOrOffersClickedOrShowed(const std::string& id, StoreSighting sighting);

    /// The common waiting pop-up, which covers everything.
    void TransactionLoader(bool show, const std::string& text = {});
    Bound<Node> obj_CommonLoadingPopUp{"waiting"};

    /// True while a cover, an ad or one of the phone's sheets lies over the game. A sheet that can be closed
    /// is.
    bool TakeBackKey();

    // Sharing, rating and links (my_plugin_manager_links.cpp)

    void ShareGame();
    void ShareWithScreenshot(const std::string& roomId);
    /// The same invitation, opened with the caller's own words in place of the game's.
    void ShareWithScreenshot(const std::string& roomId, const std::string& opening);
    void ShareWithScreenshotFixtures();
    /// Opens a chat with support, the user's id filled in.
    void ShareText();
    void ShareTextToWhatsContact();
    void ShowNativeRatePopup(const std::string& message);
    void RatingResult(const std::string& result);
    void SendEmail(const std::string& subject);
    void OpenPlayStore();
    void OpenTelegram() { OpenLink("link_channel"); }
    void OpenFaceBookPage() { OpenLink("link_social_page"); }
    void OpenCrossPromotionLink() { OpenLink("link_cross_promotion"); }
    void OnDisclaimerClick() { OpenLink("link_disclaimer"); }
    void OnEULACLick() { OpenLink("link_privacy"); }
    void QuitApplication();

    // The double-runs power-up

    bool DoubleRunsEnabled = false;
    int powerUpUsed = 0;
    /// The match sets this for a shot the wrong way while the power-up is armed, and clears it.
    bool powerUpEnabledOnWrongDirection = false;
    void Enable2XRuns();
    void Disable2XRuns() { DoubleRunsEnabled = false; }
    void ResetPowerUp();

    // The device

    void VibrateDevice();
    static bool CheckInternet();
    static inline bool isInternetAvail = false;

    /// A burst of taps on a hidden button switches the log on for the rest of the run.
    void OnReporterEnableClicked();
    bool isReporterEnabled = false;
    Ref<Node> reporterEnableButton;

    /// "NULL" before sign-in.
    static std::string UserId();

    /// The social network's controller, once there is one: events reach the network only then.
    static inline Ref<Component> socialNetwork;

private:
    void OnCreate() override;
    void OnStart() override;
    void Init();
    void InitAnalytics();
    void ListenToStore();
    void Remind(const std::string& title, const std::string& message, double delaySeconds,
                std::optional<int> id);
    Routine ShareScreen(Rect pixels, std::string text);
    void OpenLink(const char* setting);
    Routine ForgetReporterTaps();

    int channelID = 1;
    int enableReporterCount = 0;
    RoutineHandle reporterWindow;
};

}  // namespace game
