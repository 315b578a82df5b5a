// The menu's kit bags: the four slots, and every way of opening a bag.
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/kit_bag_drops.h"
#include "game/player/economy/kit_bag_opening_manager.h"
#include "game/player/economy/kit_bag_times.h"
#include "game/screens/economy/kit_bag_drop_panel_manager.h"
#include "game/screens/economy/kit_bag_pop_up_manager.h"
#include "game/screens/economy/kit_bag_slot_ui_manager.h"
#include "game/screens/economy/reward_kit_bags.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

// A view's position in kitBagSlotUiManagers becomes its slot id, so the first view gets 0, the
// second 1. The methods below look views up with at(slotId) and depend on this match.
void UiManager::ResetKitBagPanels() {
    for (int slotId = 0; const auto& view : kitBagSlotUiManagers) view->mySlotId = slotId++;
    popUps->kitBagPopUp->SetActive(false);
    node->Find("noKitBagSlots")->SetActive(false);
}

void UiManager::SetUpRewardKitBags() {
    homePanels->Find<FreeKitUiManager>("freeBag")->SetUp();
    homePanels->Find<AchievementKitUIManager>("sixesBag")->SetUp();
}

void UiManager::UpdateKitBagSlots() {
    for (const auto& view : kitBagSlotUiManagers) view->Redraw();
}

// Does nothing when MostPressingSlot finds no slot. Otherwise it acts as a tap on that slot's
// view: a Ready slot takes the opening path, a slot in another status takes the unlocking one.
void UiManager::OpenAnyKibagBasedOnConditions() {
    const std::optional<int> slotId = MostPressingSlot(Deck().kitBagData);
    if (!slotId) return;
    KitBagSlotUiManager& view = *kitBagSlotUiManagers.at(*slotId);
    Deck().KitBagSlotStatusAtSlot(*slotId) == KitBagSlotStatus::Ready ? view.ReadyItemClicked()
                                                                      : view.UnlockItemClicked();
}

void UiManager::UnlockKitSlot(int slotId) {
    popUps->kitBagPopUp->SetUpPanel(kitBagSlotUiManagers.at(slotId), isPlayButtonKitOpening);
}

// The pop-up is closed if it is up, whichever slot it was opened for, and the deck learns of the
// change before the view is redrawn.
void UiManager::KitSlotReadyToOpen(int slotId) {
    if (popUps->kitBagPopUp->IsActive()) popUps->kitBagPopUp->ClosePopUp();
    Deck().KitBagRunOver(slotId);
    kitBagSlotUiManagers.at(slotId)->Redraw();
}

void UiManager::KitSlotOpened(int slotId) {
    // Copied out first, because the slot is emptied before the bag is opened.
    const std::string kitId = Deck().KitBagIdAtSlot(slotId);
    // The emptied slot and what the bag gives are one change of the save.
    const auto held = Deck().HoldSaves();
    Deck().KitBagCleared(slotId);
    UpdateKitBagSlots();
    OpenKitBagWithKitId(kitId);
}

// Also the opening step of KitSlotOpeningWithGems. A slot that is still Running is moved on with
// KitBagRunOver before KitSlotOpened empties it.
void UiManager::OpenKitBagWithAds(int slotId) {
    popUps->kitBagPopUp->ClosePopUp();
    reports::CancelReminder(NotificationIds::KITBAG_OPEN_NOTIFICATION_ID);
    if (Deck().KitBagSlotStatusAtSlot(slotId) == KitBagSlotStatus::Running) Deck().KitBagRunOver(slotId);
    KitSlotOpened(slotId);
}

void UiManager::KitSlotOpeningWithGems(int slotId) {
    // The price charged is the one the slot's view currently holds, not one worked out afresh
    // here.
    const int price = kitBagSlotUiManagers.at(slotId)->currentUnlockGemCount;
    // The bag's drops go into the save that takes the cash.
    if (Deck().ReduceGems(price, [&] { OpenKitBagWithAds(slotId); })) return;
    popUps->kitBagPopUp->SetActive(false);
    OpenNotEnoughCash(false);
}

void UiManager::OpenKitBagWithKitId(const std::string& kitId) {
    ShowResultsOfKitBagOpening(KitBagOpeningManager::OpenKitBag(kitId));
}

// GrantOpening is an argument of SetUp, so the drops are granted before the panel is filled, not
// when the player leaves it. The flag set here stays up until KitBagOpeningOver.
void UiManager::ShowResultsOfKitBagOpening(const KitBagOpeningResult& result, bool isFtue) {
    isInKitBagResults = true;
    pages->kitBagResultPanel->SetUp(result, GrantOpening(result, !isInFtueFlow), isFtue);
}

// The first bag takes precedence over the startWithFtue2 step, so one opening runs at most one of
// the two. The card badge is counted afterwards, and kitBagOpeningEnded fires last, when the page
// may already have changed.
void UiManager::KitBagOpeningOver(bool wasFirstBag) {
    isInKitBagResults = false;
    if (wasFirstBag) {
        EndOfFtueKitOpening();
    } else if (Deck().startWithFtue2) {
        FTUE2_FirstKitbagOpeningOver();
    }
    Deck().KitOpenCompleted();
    CheckForCardPop();
    if (isPlayButtonKitOpening) OpenCardsPanelFromHome("Play");
    kitBagOpeningEnded();
}

}  // namespace game
