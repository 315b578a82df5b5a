// The home page's two bags that need no slot: one every two hours, and one for hitting sixes.
// Both open straight on the opening screen.
#pragma once

#include "base/date_time.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class FreeKitUiManager final : public Component {
public:
    /// A new player's first bag comes two hours from now.
    void SetUp();

private:
    void OnBind() override;
    void OnUpdate() override;
    void FreeKitOpenClicked();
    void LocalNotificationForFreeKit() const;
    TimeSpan RemainingTime() const;

    Bound<Node> freeKitLockedObject{"waiting"}, freeKitUnlockedObj{"open"};
    Bound<Text> freeKitTimerText{"time"};
    std::optional<DateTime> unlockingTime;
};

class AchievementKitUIManager final : public Component {
public:
    static constexpr int iTargetValue = 30;

    void SetUp();

private:
    void OnBind() override;
    void OpenAchievementKit();

    Bound<Node> obj_Running{"collecting"}, obj_UnLocked{"open"};
    Bound<Slider> progressbar{"sixes"};
    Bound<Text> progressionText{"sixes/label"};
};

}  // namespace game
