/*
 * Runs one kit bag slot of the menu. Redraw reads the slot's state from the deck, picks the face
 * to show and caches the bag and its unlock time; while the slot is running, each update refreshes
 * the countdown and the falling price from that cache. Clicks and the end of the countdown are
 * handed to UiManager with the slot's id.
 */
#include "game/economy/kit_bag_slot_ui_manager.h"

#include "engine/ui/layout.h"
#include "game/backend/backend_manager2.h"
#include "game/economy/economy_reports.h"
#include "game/economy/kit_bag_bank.h"
#include "game/economy/kit_bag_times.h"
#include "game/shell/menu_shorthand.h"
#include "game/shell/ui_manager.h"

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
    // This is true only with a bag present, which lets OnUpdate and the countdown use the bag
    // without a check of their own.
    isRunningSlot = bag && status == KitBagSlotStatus::Running;
    // The status doubles as the index of the face, so the faces must be in the order of the enum.
    ShowOnly(faces, bag ? static_cast<int>(status) : 0);
    if (!bag || status == KitBagSlotStatus::Empty) return;

    const Ref<Node> face = faces.at(static_cast<size_t>(status));
    face->Find<Image>("bag")->SetPicture(ClosedBagPicture(bag->kitId));
    face->Find<Text>("name")->Set(bag->name);
    lockedTimeText->Set(DurationText(TimeSpan::FromSeconds(bag->unlockTimeInSecs)));
    unlockingTime = Deck().KitBagUnlockTimeAtSlot(mySlotId);
    // LivePrice reads isRunningSlot and unlockingTime, so both must be set before this.
    currentUnlockGemCount = LivePrice();
    if (!isRunningSlot) return;
    ShowCountdown();
    LocalNotificationForKit();
}

TimeSpan KitBagSlotUiManager::RemainingTime() const {
    // The stored time is the moment the bag opens, and it is measured against the server's clock,
    // not the device's.
    return unlockingTime - BackendManager2::getServerDateTime();
}

int KitBagSlotUiManager::LivePrice() const {
    if (!bag) return 0;
    return isRunningSlot ? OpenNowPrice(RemainingTime(), bag->unlockTimeInSecs, bag->unlockNowGemCount)
                         : bag->unlockNowGemCount;
}

void KitBagSlotUiManager::OnUpdate() {
    if (!isRunningSlot) return;
    // Once time is up this call repeats each frame until a Redraw finds the slot no longer
    // running.
    RemainingTime() > TimeSpan{} ? ShowCountdown() : UiManager::Find()->KitSlotReadyToOpen(mySlotId);
}

void KitBagSlotUiManager::ShowCountdown() {
    runningTimeText->Set(CountdownText(RemainingTime()));
    runningUnlockGemsText->Set(LivePrice());
}

void KitBagSlotUiManager::LocalNotificationForKit() const {
    if (RemainingTime() <= SHORTEST_REMINDER) return;
    reports::Remind(NotificationIds::KITBAG_OPEN_NOTIFICATION_ID, RemainingTime(),
                    bag->name + " is waiting..!!", bag->name + " is ready!");
}

void KitBagSlotUiManager::UnlockItemClicked() {
    Swish();
    // The price has dropped since the last Redraw if the bag was counting down, so it is taken
    // afresh before the manager is told.
    currentUnlockGemCount = LivePrice();
    UiManager::Find()->UnlockKitSlot(mySlotId);
}

void KitBagSlotUiManager::ReadyItemClicked() {
    UiManager::Find()->KitSlotOpened(mySlotId);
}

}  // namespace game
