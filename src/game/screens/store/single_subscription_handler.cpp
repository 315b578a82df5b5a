/*
 * Runs the panel that sells the monthly pass and, when opened for an ad placement, offers a video
 * or cash instead. ShowSubscriptionPanel stores the placement, the video and purchase handlers use
 * it, and closing the panel clears it. Purchases are listened for while the panel is enabled, and
 * each enabling fills the labels anew.
 */
#include "game/screens/store/single_subscription_handler.h"

#include "engine/ui/layout.h"
#include "game/player/social/tournament_ticket_sync_manager.h"
#include "game/player/store/purchaser.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/store/store_context.h"

namespace game {
namespace {

using namespace store;

// The configured pass counts only if it lasts at least a day; otherwise this built-in one of 30
// days stands in. SetUp and OnPurchaseSuccess both ask here, so the gift shown and the gift given
// come from the same source.
Subscription PassOnSale() {
    if (Config().subscription.numberOfDays > 0) return Config().subscription;
    Subscription pass;
    pass.cashCount = 500;
    pass.silverTicketCount = 3;
    pass.goldenTicketCount = 2;
    pass.isIplFree = pass.isRewardFree = true;
    pass.numberOfDays = 30;
    return pass;
}

}  // namespace

REGISTER_CONTROLLER(SingleSubscriptionHandler);

// Ownership is not stored here: having the league mode free is what counts as owning the pass.
bool SingleSubscriptionHandler::IsOwned() {
    return Deck().isIplModeFree();
}

void SingleSubscriptionHandler::OnBind() {
    OnClick("buy", &SingleSubscriptionHandler::BuySubscription);
    OnClick("watchVideo", &SingleSubscriptionHandler::WatchVideo);
    OnClick("playWithCash", &SingleSubscriptionHandler::PlayWithCash);
    OnClick("close", &SingleSubscriptionHandler::CloseSubscriptionPanel);
    AnswerBackKey("Subscription", node, [this] { CloseSubscriptionPanel(); });
}

void SingleSubscriptionHandler::OnEnable() {
    Purchaser::OnInappPurchaseCompleteEvent.Add(this, &SingleSubscriptionHandler::OnPurchaseSuccess);
    SetUp();
}

void SingleSubscriptionHandler::OnDisable() {
    Purchaser::OnInappPurchaseCompleteEvent.Remove(this);
}

void SingleSubscriptionHandler::SetUp() {
    const Subscription pass = PassOnSale();
    cashCount->Set(fmt::format("{} CASH +", pass.cashCount));
    silverTicketCount->Set(fmt::format("{} SILVER +", pass.silverTicketCount));
    goldTicketCount->Set(fmt::format("{} GOLD", pass.goldenTicketCount));
    firstPurchaseRewards->SetActive(Deck().isFirstTimeSubscriber);
    // An owned pass keeps its button on show, but labelled "Owned" and not pressable.
    price->SetLabel(IsOwned() ? "Owned" : PriceOf(ProductIds::IAP_SUB_VIP_MONTHLY_PASS));
    price->interactable = !IsOwned();
    cashButton->SetLabel(std::to_string(Config().FranchiseLeagueFee()));
}

void SingleSubscriptionHandler::ShowSubscriptionPanel(const std::string& placementId) {
    adPlacementId = placementId;
    // An empty placement means that the panel was opened just to sell the pass, so the other ways
    // in are hidden.
    buyWithVideoWatch->SetActive(!placementId.empty());
    SetActive(true);
}

void SingleSubscriptionHandler::CloseSubscriptionPanel() {
    adPlacementId.clear();
    SetActive(false);
}

void SingleSubscriptionHandler::BuySubscription() {
    if (UiManager::Find()->IsInternetAvailable())
        Plugins().PurchaseSubscriptionItem(ProductIds::IAP_SUB_VIP_MONTHLY_PASS);
}

void SingleSubscriptionHandler::WatchVideo() {
    if (adPlacementId.empty()) return;
    // The video has to be asked for before the panel closes, because closing empties
    // adPlacementId.
    Plugins().ShowAdNetworkRewardedVideo(adPlacementId);
    CloseSubscriptionPanel();
}

void SingleSubscriptionHandler::PlayWithCash() {
    CloseSubscriptionPanel();
    UiManager::Find()->PlayIplWithCash();
}

void SingleSubscriptionHandler::OnPurchaseSuccess(const std::string& productId) {
    if (productId != ProductIds::IAP_SUB_VIP_MONTHLY_PASS) return;
    const Subscription pass = PassOnSale();
    // exchange reads the flag and clears it in one step, so the gift is given on the first
    // purchase and skipped on later ones. The pass itself is recorded below either way.
    if (std::exchange(Deck().isFirstTimeSubscriber, false)) {
        Deck().AddCoins(pass.coinCount);
        Deck().AddCash(pass.cashCount);
        TournamentTicketSyncManager::Instance->GrantTickets(0, pass.silverTicketCount,
                                                            pass.goldenTicketCount);
    }
    Deck().SubscriptionPurchaseSucessFul(pass);
    // A buyer who came from a placement gets its reward without the video. This too must precede
    // the close, which forgets the placement.
    if (!adPlacementId.empty()) Plugins().AddRewards(adPlacementId);
    CloseSubscriptionPanel();
}

}  // namespace game
