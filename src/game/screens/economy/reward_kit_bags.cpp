/*
 * Runs two bags: one unlocks when a deadline kept in the deck passes by the server's clock, the
 * other when the deck's count of sixes reaches iTargetValue. SetUp fills in each bag; OnUpdate
 * then keeps the timed one current, while the sixes one is redrawn only by another SetUp. Opening
 * either bag resets its condition first, then goes to the opening screen through UiManager and
 * leaves a reminder.
 */
#include "game/screens/economy/reward_kit_bags.h"

#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/economy/economy_reports.h"
#include "game/player/economy/kit_bag_bank.h"
#include "game/player/economy/kit_bag_times.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

namespace {

constexpr const char* REMINDER_TITLE = "Kit bag is waiting..!!";
constexpr TimeSpan SIXES_REMINDER_DELAY = TimeSpan::FromHours(1);

}  // namespace

REGISTER_CONTROLLER(FreeKitUiManager);
REGISTER_CONTROLLER(AchievementKitUIManager);

void FreeKitUiManager::OnBind() {
    OnClick("open", &FreeKitUiManager::FreeKitOpenClicked);
}

void FreeKitUiManager::SetUp() {
    unlockingTime = DateTime::Parse(Deck().freeKitBagOpeningTimeString);
    // A stored time that has already passed is kept, which leaves the bag ready to open. Only a
    // time that does not parse starts a new countdown.
    if (unlockingTime) {
        LocalNotificationForFreeKit();
    } else {
        unlockingTime = Deck().FreeKitUnlockedNow();
    }
    OnUpdate();
}

// Needs unlockingTime to hold a value. The result goes negative once the bag is overdue.
TimeSpan FreeKitUiManager::RemainingTime() const {
    return *unlockingTime - BackendManager2::getServerDateTime();
}

void FreeKitUiManager::OnUpdate() {
    // Updates that come before SetUp have no deadline to count down to.
    if (!unlockingTime) return;
    const bool canOpenFreeKit = RemainingTime() <= TimeSpan{};
    freeKitTimerText->Set(CountdownText(RemainingTime()));
    freeKitLockedObject->SetActive(!canOpenFreeKit);
    freeKitUnlockedObj->SetActive(canOpenFreeKit);
}

void FreeKitUiManager::FreeKitOpenClicked() {
    // The new deadline must be in place before the reminder below, which is timed from it.
    unlockingTime = Deck().FreeKitUnlockedNow();
    OnUpdate();
    UiManager::Find()->OpenKitBagWithKitId(KitBagBank::FREE_KIT);
    reports::Send(E_EVENT_NAME::Kitbag_TimerStarted, {KitBagBank::FREE_KIT, "true", "2hr"});
    LocalNotificationForFreeKit();
}

void FreeKitUiManager::LocalNotificationForFreeKit() const {
    if (RemainingTime() <= SHORTEST_REMINDER) return;
    reports::Remind(NotificationIds::FREE_KIT_NOTIFICATION_ID, RemainingTime(), REMINDER_TITLE,
                    fmt::format("Hey {}, Collect your Free Kit bag!", Deck().NickName));
}

void AchievementKitUIManager::OnBind() {
    OnClick("open", &AchievementKitUIManager::OpenAchievementKit);
}

void AchievementKitUIManager::SetUp() {
    const int sixes = Deck().AchievementEventProgressValue;
    // The cast keeps the fraction: 12 sixes of 30 fill 0.4 of the bar, where whole-number division
    // would give 0.
    progressbar->SetValue(static_cast<float>(sixes) / iTargetValue);
    progressionText->Set(fmt::format("{}/{}", sixes, iTargetValue));
    obj_Running->SetActive(sixes < iTargetValue);
    obj_UnLocked->SetActive(sixes >= iTargetValue);
}

void AchievementKitUIManager::OpenAchievementKit() {
    Deck().AchievementEventProgressValue = 0;
    SetUp();
    UiManager::Find()->OpenKitBagWithKitId(KitBagBank::ACHIEVEMENT_KIT);
    reports::Send(E_EVENT_NAME::Kitbag_Opened, {KitBagBank::ACHIEVEMENT_KIT, "false"});
    reports::Remind(NotificationIds::ACHIEVEMENT_KIT_NOTIFICATION_ID, SIXES_REMINDER_DELAY, REMINDER_TITLE,
                    fmt::format("Hey {} Sixes to unlock kit", iTargetValue));
}

}  // namespace game
