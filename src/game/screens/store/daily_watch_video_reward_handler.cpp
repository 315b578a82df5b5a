/*
 * Offers a fixed sum of coins once per calendar day, for a rewarded video or directly through the
 * free button. Both ways end in AddCoinsAfterVideoComplete, which stamps the day, grants the coins
 * and closes the pop-up. Declining closes it without a stamp. Either way out resumes the start-up
 * pop-ups.
 */
#include "game/screens/store/daily_watch_video_reward_handler.h"

#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/records/data/game_data.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;

constexpr int COINS_FOR_VIDEO = 1000;
constexpr const char* PLACEMENT = PlacementKeys::ADS_KEY_WATCH_VIDEO_DAILY_COIN_REWARD;

}  // namespace

REGISTER_CONTROLLER(DailyWatchVideoRewardHandler);

void DailyWatchVideoRewardHandler::OnBind() {
    node->Find<Text>("coins/amount")->Set(COINS_FOR_VIDEO);
    OnClick("watch", [] { Plugins().ShowAdNetworkRewardedVideo(PLACEMENT); });
    OnClick("free", [this] { AddCoinsAfterVideoComplete(PLACEMENT); });
    OnClick("close", &DailyWatchVideoRewardHandler::Decline);
    AnswerBackKey("DailyVideoReward", node, [this] { Decline(); });
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(
        this, &DailyWatchVideoRewardHandler::AddCoinsAfterVideoComplete);
}

void DailyWatchVideoRewardHandler::CheckForDailyWatchVideoReward() {
    // The order matters: when an ad has already been shown on the home page, the exchange is not
    // reached and the run's single look is not used up.
    if (GameData::isAdShownInHomePage || std::exchange(isShownForSeason, true)) return;
    const std::optional<DateTime> lastClaim =
        DateTime::Parse(Deck().userDailyVideoRewardData.lastClaimedDateTime);
    // The stamp holds a date without a time, so a claim at any hour of the 5th blocks until the
    // 6th begins. A stamp that does not parse blocks nothing.
    if (lastClaim && LocalNow().Date() < lastClaim->AddDays(1)) return;

    videoButton->SetActive(!Deck().isRewardVideoFree());
    vipSubTag->SetActive(Deck().isRewardVideoFree());
    SetActive(true);
    Plugins().SendEventData(E_EVENT_NAME::WelcomeBack_Shown);
}

void DailyWatchVideoRewardHandler::AddCoinsAfterVideoComplete(const std::string& placementKey) {
    // The completion event carries a placement key, and a video finished for another placement
    // must not pay here.
    if (placementKey != PLACEMENT) return;
    Plugins().SendEventData(E_EVENT_NAME::WelcomeBack_Reward_Added);
    Deck().userDailyVideoRewardData.lastClaimedDateTime = LocalNow().Date().ToString();
    GrantCoins(COINS_FOR_VIDEO, "DailyRewardWatchVideo", "DailyRewardWatchVideoPage");
    ClosePanel();
}

void DailyWatchVideoRewardHandler::Decline() {
    Plugins().SendEventData(E_EVENT_NAME::WelcomeBack_Closed);
    ClosePanel();
}

void DailyWatchVideoRewardHandler::ClosePanel() {
    SetActive(false);
    ContinueStartUpPopUps();
}

}  // namespace game
