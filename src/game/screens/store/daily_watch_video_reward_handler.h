// The welcome-back pop-up: coins for one video, at most once a day. A pass holder just takes them.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class DailyWatchVideoRewardHandler final : public Component {
public:
    /// Shows the pop-up if today's coins are still to be had. Only the first call of a run looks.
    void CheckForDailyWatchVideoReward();

private:
    void OnBind() override;
    void AddCoinsAfterVideoComplete(const std::string& placementKey);
    void Decline();
    void ClosePanel();

    static inline bool isShownForSeason = false;

    Bound<Node> videoButton{"watch"}, vipSubTag{"free"};
};

}  // namespace game
