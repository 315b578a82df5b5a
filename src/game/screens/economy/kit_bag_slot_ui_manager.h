// One of the home page's four kit-bag slots. It draws the slot's record, and counts a running bag down.
// The only change that it makes by itself is from running to ready.
#pragma once

#include "base/date_time.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

struct KitBag;
enum class KitBagSlotStatus;

class KitBagSlotUiManager final : public Component {
public:
    void Redraw();

    void UnlockItemClicked();
    void ReadyItemClicked();

    TimeSpan RemainingTime() const;
    /// The cash to open the bag this moment.
    int LivePrice() const;
    /// What opening will cost: the price that the player saw on tapping the slot.
    int currentUnlockGemCount = 0;

    int mySlotId = 0;

private:
    void OnBind() override;
    void OnUpdate() override;
    void SetUpEmptyItem();
    void SetUpLockedItem();
    void SetUpRunningItem(DateTime unlockedTime);
    void SetUpReadyItem();
    /// One of the three faces that show a bag.
    void ShowFace(KitBagSlotStatus status);
    void ShowCountdown();
    void LocalNotificationForKit() const;

    /// In the order of KitBagSlotStatus.
    BoundList<Node> faces{""};
    Bound<Text> lockedTimeText{"locked/time"}, runningTimeText{"running/time"},
        runningUnlockGemsText{"running/amount"};

    const KitBag* bag = nullptr;
    DateTime unlockingTime;
    bool isRunningSlot = false;
};

}  // namespace game
