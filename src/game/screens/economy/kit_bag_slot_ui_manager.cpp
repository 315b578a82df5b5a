/*
 * Redraw reads the slot's status and bag from the deck and puts up the matching face. A running
 * face is then counted down in OnUpdate until the time is up, when UiManager is told. Taps also go
 * to UiManager, which does the opening and unlocking. mySlotId has to be set before the first
 * Redraw.
 */
#include "game/screens/economy/kit_bag_slot_ui_manager.h"

#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/player/economy/kit_bag_times.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

REGISTER_CONTROLLER(KitBagSlotUiManager);

void KitBagSlotUiManager::OnBind() {
    OnClick("locked", &KitBagSlotUiManager::UnlockItemClicked);
    OnClick("running", &KitBagSlotUiManager::UnlockItemClicked);
    OnClick("ready", &KitBagSlotUiManager::ReadyItemClicked);
}

void KitBagSlotUiManager::Redraw() {
    const KitBagSlotStatus status = Deck().KitBagSlotStatusAtSlot(mySlotId);
    bag = KitBagBank::KitBagWithId(Deck().KitBagIdAtSlot(mySlotId));
    // A slot without a known bag is drawn empty whatever its status says. The other faces
    // dereference the bag, so this check must stay ahead of the switch.
    if (!bag) return SetUpEmptyItem();
    switch (status) {
        case KitBagSlotStatus::Locked: return SetUpLockedItem();
        case KitBagSlotStatus::Running: return SetUpRunningItem(Deck().KitBagUnlockTimeAtSlot(mySlotId));
        case KitBagSlotStatus::Ready: return SetUpReadyItem();
        case KitBagSlotStatus::Empty: return SetUpEmptyItem();
    }
}

void KitBagSlotUiManager::SetUpEmptyItem() {
    // Does not go through ShowFace, which needs a bag for the picture and name.
    isRunningSlot = false;
    ShowOnly(faces, static_cast<int>(KitBagSlotStatus::Empty));
}

void KitBagSlotUiManager::SetUpLockedItem() {
    ShowFace(KitBagSlotStatus::Locked);
    lockedTimeText->Set(DurationText(TimeSpan::FromSeconds(bag->unlockTimeInSecs)));
    currentUnlockGemCount = LivePrice();
}

void KitBagSlotUiManager::SetUpRunningItem(DateTime unlockedTime) {
    // The order matters: the end time and the running flag set by ShowFace must both be in place
    // before LivePrice, or the price would come from an old time or be the full one.
    unlockingTime = unlockedTime;
    ShowFace(KitBagSlotStatus::Running);
    currentUnlockGemCount = LivePrice();
    ShowCountdown();
    LocalNotificationForKit();
}

void KitBagSlotUiManager::SetUpReadyItem() {
    ShowFace(KitBagSlotStatus::Ready);
}

void KitBagSlotUiManager::ShowFace(KitBagSlotStatus status) {
    isRunningSlot = status == KitBagSlotStatus::Running;
    // The status value is the index of the face, so a new status needs its face at the same place
    // in the layout.
    ShowOnly(faces, static_cast<int>(status));
    const Ref<Node> face = faces.at(static_cast<size_t>(status));
    face->Find<Image>("bag")->SetPicture(ClosedBagPicture(bag->kitId));
    face->Find<Text>("name")->Set(bag->name);
}

TimeSpan KitBagSlotUiManager::RemainingTime() const {
    return unlockingTime - BackendManager2::getServerDateTime();
}

int KitBagSlotUiManager::LivePrice() const {
    if (!bag) return 0;
    // Before its timer runs a bag costs its full price; after that the price depends on the time
    // left.
    return isRunningSlot ? OpenNowPrice(RemainingTime(), bag->unlockTimeInSecs, bag->unlockNowGemCount)
                         : bag->unlockNowGemCount;
}

void KitBagSlotUiManager::OnUpdate() {
    if (!isRunningSlot) return;
    // The running flag is not cleared here, so the call is repeated on each update until a redraw
    // puts up another face.
    RemainingTime() > TimeSpan{} ? ShowCountdown() : UiManager::Find()->KitSlotReadyToOpen(mySlotId);
}

void KitBagSlotUiManager::ShowCountdown() {
    runningTimeText->Set(CountdownText(RemainingTime()));
    runningUnlockGemsText->Set(LivePrice());
}

void KitBagSlotUiManager::LocalNotificationForKit() const {
    // Reached on each redraw of a running slot, so the reminder is set again from the time then
    // left; a wait of SHORTEST_REMINDER or less gets none.
    if (RemainingTime() <= SHORTEST_REMINDER) return;
    reports::Remind(NotificationIds::KITBAG_OPEN_NOTIFICATION_ID, RemainingTime(),
                    bag->name + " is waiting..!!", bag->name + " is ready!");
}

void KitBagSlotUiManager::UnlockItemClicked() {
    Swish();
    // Fixes the price at the moment of the tap, while the one on the slot goes on changing.
    currentUnlockGemCount = LivePrice();
    UiManager::Find()->UnlockKitSlot(mySlotId);
}

void KitBagSlotUiManager::ReadyItemClicked() {
    UiManager::Find()->KitSlotOpened(mySlotId);
}

}  // namespace game
