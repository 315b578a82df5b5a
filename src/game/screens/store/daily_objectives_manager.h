// Four objectives a day, each paying cash, or twice that after a video. The result page records the progress;
// this makes each day's set, works out the fourth, and pays.
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/ui/widgets.h"
#include "game/player/store/daily_objectives.h"
#include "game/records/data/user_store_state.h"
#include "game/records/fwd.h"

namespace game {

class DailyObjectivesManager final : public Component {
public:
    /// Opens the panel, unless the menu opened by itself and there is nothing left to earn.
    void CheckDailyObjectives(bool fromMenu);
    static bool HasClaimableObjective();
    static void ScheduleObjectiveNotifications();

private:
    void OnBind() override;
    void OnUpdate() override;
    void UpdateUI();
    void Claim(int objective, bool isDoubled);
    void DoubleClaim(int objective);
    void OnRewardedAdsCompleteEvent(const std::string& placementKey);
    void CloseObjectivePanel();

    BoundList<Node> rows{"rows"};
    Bound<Text> objectiveCountDownTime{"countdown"};
    DateTime nextClaimDateTime;
    bool isOpenFromMenu = false;
    /// The objective whose doubled claim waits for its video, from 0; -1 when none does.
    int claimObjectiveNumber = -1;
};

}  // namespace game
