/*
 * Shows what a slot's bag holds and turns the buttons into calls on the deck, UiManager and the
 * video plugin. SetUpPanel has to come first: it sets the slot that the other methods read, fills
 * in the texts and picks the offers. While the pop-up is open, OnUpdate refreshes the price and
 * countdown from the slot view. A video button just starts the video; what it earns is settled
 * later, in UpdateAfterVideoComplete.
 */
#include "game/screens/economy/kit_bag_pop_up_manager.h"

#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/player/economy/kit_bag_times.h"
#include "game/screens/economy/kit_bag_slot_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

namespace {

// Both the time that a video takes off and the limit under which it opens the bag outright.
constexpr TimeSpan VIDEO_SKIP = TimeSpan::FromHours(1);

TimeSpan UnlockTime(const KitBag& bag) {
    return TimeSpan::FromSeconds(bag.unlockTimeInSecs);
}

}  // namespace

REGISTER_CONTROLLER(KitBagPopUpManager);

void KitBagPopUpManager::OnBind() {
    OnClick("startTimer", &KitBagPopUpManager::StartUnlockTimer);
    OnClick("openNow", &KitBagPopUpManager::OpenNowButtonClicked);
    OnClick("skipTimer", &KitBagPopUpManager::WatchVideoPressed);
    OnClick("unlockParallel", &KitBagPopUpManager::WatchVideoParallelUnlockPressed);
    OnClick("close", &KitBagPopUpManager::ClosePopUp);
    OnClick("skip", &KitBagPopUpManager::skipDuringPlayButton);
    AnswerBackKey("KitBagPopUp", node, [this] { ClosePopUp(); });
}

void KitBagPopUpManager::WatchVideoPressed() {
    Plugins().ShowAdNetworkRewardedVideo(PlacementKeys::ADS_KEY_REDUCE_UNLOCK_TIMER);
}

void KitBagPopUpManager::WatchVideoParallelUnlockPressed() {
    Plugins().ShowAdNetworkRewardedVideo(PlacementKeys::ADS_KEY_PARALLEL_UNLOCK_TIMER);
}

void KitBagPopUpManager::OnEnable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this, &KitBagPopUpManager::UpdateAfterVideoComplete);
}
void KitBagPopUpManager::OnDisable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Remove(this);
}

// The slot must hold a bag that the bank knows, because the result is dereferenced without a
// check.
const KitBag& KitBagPopUpManager::Bag() const {
    return *KitBagBank::KitBagWithId(Deck().KitBagIdAtSlot(slotId));
}

void KitBagPopUpManager::SetUpPanel(Ref<KitBagSlotUiManager> slotView, bool isFromPlayButtonClick) {
    slot = slotView;
    slotId = slot->mySlotId;
    SetActive(true);
    transition->SetOpen(true);
    Describe(Bag());
    ShowOffers();
    // Close is missing when the player came from Play and has no free slot; skip, on the next
    // line, is then the way on. That line reads the start button's state, so ShowOffers has to run
    // before it.
    closeButtonObj->SetActive(!isFromPlayButtonClick || Deck().isKitBagSlotAvailable());
    skipButtonObj->SetActive(isFromPlayButtonClick && !startTimerButtonObj->IsActiveSelf());
    OnUpdate();
}

void KitBagPopUpManager::Describe(const KitBag& bag) {
    kitNameText->Set(bag.name);
    kitTotalCardsText->Set(bag.totalCards);
    kitBagImage->SetPicture(ClosedBagPicture(bag.kitId));
    startTimerText->Set(DurationText(UnlockTime(bag)));
    // The rows follow the order of cardLevelSplit, and at() throws if there are more rows than
    // entries. A grade with no cards loses its row.
    for (size_t grade = 0; const Ref<Node>& row : cardGradePanels) {
        const int count = bag.cardLevelSplit.at(grade++).totalCards;
        row->SetActive(count > 0);
        row->Find<Text>("count")->Set(fmt::format("x{}", count));
    }
}

void KitBagPopUpManager::ShowOffers() {
    const UserKitBagSingleSlotData& record = Deck().kitBagData.kitBagSlotData.at(slotId);
    const bool isRunning = record.slotStatus == KitBagSlotStatus::Running;
    const bool canStart = Deck().isNoKitBagSlotRunning();
    const bool isBlocked = !isRunning && !canStart;
    // The cast drops the fraction, so a bag of 5400 seconds (1.5 hours) counts as an hour bag, and
    // one of 7200 does not.
    const bool isHourBag = canStart && static_cast<int>(UnlockTime(Bag()).TotalHours()) == 1;
    const bool hasSkipsLeft = record.watchVideoOnSlotCount < Deck().storeCardData.watchVideoForKitBagCount;

    // A bag that can neither run nor start gets the note and the parallel-unlock video, and
    // nothing else. An hour bag that may start offers its timer and the video, but not the cash
    // price.
    timerRunningPanel->SetActive(isRunning);
    startTimerButtonObj->SetActive(canStart);
    blockedNote->SetActive(isBlocked);
    watchVideoToStartTimer->SetActive(isBlocked);
    watchVideoBtnObj->SetActive(isHourBag || (isRunning && hasSkipsLeft));
    openNowBtnObj->SetActive(!isBlocked && !isHourBag);
}

bool KitBagPopUpManager::DoesVideoOpen() const {
    // Reads the panel that ShowOffers switched, so that must have run for this slot. On a running
    // bag 59 minutes left means open, while exactly one hour still means skip.
    return !timerRunningPanel->IsActiveSelf() || slot->RemainingTime() < VIDEO_SKIP;
}

void KitBagPopUpManager::OnUpdate() {
    if (!transition->IsOpen()) return;
    gemsCountText->Set(slot->LivePrice());
    skipTimerText->Set(DoesVideoOpen() ? "OPEN NOW" : "SKIP 1 hr");
    unlockTimeText->Set(CountdownText(slot->RemainingTime()));
}

void KitBagPopUpManager::StartUnlockTimer() {
    Click();
    const KitBag& bag = Bag();
    // The end is stored as a moment of server time, the same clock that the slot view counts
    // against.
    Deck().OpenedKitBag(slotId, (BackendManager2::getServerDateTime() + UnlockTime(bag)).ToString());
    UiManager::Find()->UnlockKitSlot(slotId);
    reports::Send(E_EVENT_NAME::Kitbag_TimerStarted,
                  {bag.kitId, "false", fmt::format("{:.15g}", UnlockTime(bag).TotalHours())});
}

void KitBagPopUpManager::OpenNowButtonClicked() {
    Click();
    UiManager::Find()->KitSlotOpeningWithGems(slotId);
}

void KitBagPopUpManager::UpdateAfterVideoComplete(const std::string& placementID) {
    // The event reports rewarded videos by placement, whoever asked for them, so a closed pop-up
    // and foreign placements are ignored.
    if (!transition->IsOpen()) return;
    if (placementID == PlacementKeys::ADS_KEY_PARALLEL_UNLOCK_TIMER) return StartUnlockTimer();
    if (placementID != PlacementKeys::ADS_KEY_REDUCE_UNLOCK_TIMER) return;

    LogInfo("Placement ID {}", placementID);
    // Judged when the video ends, not when it was tapped: with 1:00:20 left at the tap and a video
    // of 30 seconds, the bag opens instead of losing an hour.
    if (DoesVideoOpen()) return UiManager::Find()->OpenKitBagWithAds(slotId);
    // Counted towards the limit that ShowOffers checks. The save follows both changes so that it
    // holds the count and the shorter timer together, and the redraw then hides the button once
    // the limit is reached.
    ++Deck().kitBagData.kitBagSlotData.at(slotId).watchVideoOnSlotCount;
    Deck().ReduceKitBagTimer(slotId, VIDEO_SKIP);
    Deck().SaveData();
    ShowOffers();
}

void KitBagPopUpManager::ClosePopUp() {
    Click();
    transition->CloseAndHide();
}

void KitBagPopUpManager::skipDuringPlayButton() {
    Click();
    SetActive(false);
    UiManager::Find()->OpenCardsPanelFromHome("Play");
}

}  // namespace game
