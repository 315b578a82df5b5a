// The four slots and their timers. Times are the server's, so a timer runs on while the app is closed.
#include "game/player/economy/signed_in_account.h"
#include "game/player/economy/user_deck_manager.h"

namespace game {
namespace {

constexpr TimeSpan FREE_KIT_WAIT = TimeSpan::FromHours(2);
/// For this many matches the first slot is kept for the tutorial's bag.
constexpr int TUTORIAL_MATCHES = 2;

int CountOf(const UserKitBagData& bags, KitBagSlotStatus status) {
    return static_cast<int>(
        std::ranges::count(bags.kitBagSlotData, status, &UserKitBagSingleSlotData::slotStatus));
}

}  // namespace

void UserDeckManager::AddNewKitBag(const std::string& kitId) {
    // With two matches played and the tutorial unfinished, the scan starts at slot 1 and slot 0
    // stays free; at three matches it starts at 0. If no slot from there on is empty, the bag is
    // dropped without a save.
    const int firstSlot = TotalMatches <= TUTORIAL_MATCHES && !isFtueComplete ? 1 : 0;
    for (int slot = firstSlot; slot < KIT_BAG_SLOTS; ++slot) {
        if (KitBagSlotStatusAtSlot(slot) != KitBagSlotStatus::Empty) continue;
        kitBagData.kitBagSlotData[slot] = {kitId, KitBagSlotStatus::Locked};
        SaveData();
        UpdateKitBags();
        return;
    }
}

void UserDeckManager::OpenedKitBag(int slot, const std::string& unlockingTime) {
    // The bag's id is read back because the whole slot is replaced. A slot outside the list makes
    // at() throw before anything has changed.
    kitBagData.kitBagSlotData.at(slot) = {KitBagIdAtSlot(slot), KitBagSlotStatus::Running, unlockingTime};
    kitBagData.currentOpenKitBagSlot = slot;
    SaveData();
    UpdateKitBags();
}

void UserDeckManager::ReduceKitBagTimer(int slot, TimeSpan span) {
    // The end itself is moved, not a remaining time: 14:00 less 30 minutes is stored as 13:30.
    kitBagData.kitBagSlotData.at(slot).unlockingTime = (KitBagUnlockTimeAtSlot(slot) - span).ToString();
    UpdateKitBags();
}

void UserDeckManager::KitBagRunOver(int slot) {
    kitBagData.kitBagSlotData.at(slot).slotStatus = KitBagSlotStatus::Ready;
    // -1 stands for no open slot. The bag stays in its slot, Ready, until KitBagCleared.
    kitBagData.currentOpenKitBagSlot = -1;
    SaveData();
}

void UserDeckManager::KitBagCleared(int slot) {
    // Id, status and time are reset together, so that no old time is left for the next bag.
    kitBagData.kitBagSlotData.at(slot) = {};
    SaveData();
}

std::string UserDeckManager::KitBagIdAtSlot(int slot) const {
    return kitBagData.kitBagSlotData.at(slot).kitId;
}

DateTime UserDeckManager::KitBagUnlockTimeAtSlot(int slot) const {
    return DateTime::Parse(kitBagData.kitBagSlotData.at(slot).unlockingTime).value_or(DateTime());
}

KitBagSlotStatus UserDeckManager::KitBagSlotStatusAtSlot(int slot) const {
    // A bad slot number is logged and reads as Empty here, while the other accessors throw through
    // at().
    if (slot >= 0 && slot < KIT_BAG_SLOTS) return kitBagData.kitBagSlotData[slot].slotStatus;
    LogError("NULL EXTRA--");
    return KitBagSlotStatus::Empty;
}

bool UserDeckManager::isNoKitBagSlotRunning() const {
    return CountOf(kitBagData, KitBagSlotStatus::Running) == 0;
}
int UserDeckManager::totalKitSlotsEmpty() const {
    return CountOf(kitBagData, KitBagSlotStatus::Empty);
}

DateTime UserDeckManager::FreeKitUnlockedNow() {
    // Called at 10:00 server time, this gives 12:00, kept as text and returned as a date.
    const DateTime next = ServerDateTime() + FREE_KIT_WAIT;
    freeKitBagOpeningTimeString = next.ToString();
    return next;
}

}  // namespace game
