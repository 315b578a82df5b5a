// The login calendar's panel. It opens by itself when a reward is due, and from the menu to be looked at.
#pragma once

#include <vector>

#include "engine/ui/widgets.h"
#include "game/records/data/store_card_data.h"
#include "game/records/fwd.h"

namespace game {

/// One day of the calendar.
class SingleDailyRewardHandler final : public Component {
public:
    enum class State { Collected, Open, Locked };

    void SetUpDailyRewardData(const DailyRewardData& row, State state);

private:
    Bound<Image> icon{"icon"}, cardFrame{"frame"};
    Bound<Text> text_Day{"day"}, text_Reward{"reward"};
    Bound<Node> obj_Tick{"tick"}, obj_Fade{"fade"}, highlight{"today"};
};

class DailyRewardsHandler final : public Component {
public:
    /// True when a reward was due, and the panel has opened for it.
    bool CheckForDailyReward();
    void OpenFromMenu();
    bool isDailyRewardActive() const {
        return obj_DailyRewardPanel->IsActiveSelf() || obj_RewardWillBeReadyPopUp->IsActiveSelf();
    }

private:
    void OnBind() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    bool IsDue();
    void SetUpDailyRewardData(bool isClaimable, bool isButton);
    void OnClaimClick();
    void Grant(const DailyRewardData& row);
    void GrantCard(CardType type, const DailyRewardData& row);
    Routine ShowClaimed();
    void OnCloseClick();
    void setLocalNotifications();

    Bound<Node> obj_DailyRewardPanel{"calendar"}, obj_RewardWillBeReadyPopUp{"willBeReady"};
    Bound<Node> obj_CloseButton{"calendar/close"}, obj_ClaimButton{"claim"}, obj_Prefab{"days/tile"};
    Bound<Node> obj_DailyRewardDetails{"claimed"}, today{"claimed/granted"}, playerCard{"claimed/playerCard"},
        otherCard{"claimed/otherCard"};
    Bound<SingleDailyRewardHandler> rewardHandler{"claimed/prize"}, TomorrowRewardHandler{"claimed/tomorrow"};
    BoundList<SingleDailyRewardHandler> milestones{"milestones"};
    Bound<Text> continusDayCountText{"streak"}, nextClaimTimerText{"timer"}, nextDayReward{"claimed/note"};
    std::vector<DailyRewardData> calendar;
    bool isFromMenu = false;
};

}  // namespace game
