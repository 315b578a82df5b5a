// The rain break: both sides' scores and a ten-minute wait on the real clock, which survives leaving the
// game; then the revised target. A rewarded video may skip the wait.
#pragma once

#include <functional>

#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"
#include "game/match/show/hud/match_sheet.h"

namespace game {

/// "WAIT FOR 02:05s": seconds rounded, a half to the even second.
std::string RainCountdownText(double remaining);

class RainDLS final : public Component {
public:
    /// Runs when the player has read the target and play goes on.
    std::function<void()> onPerformed;

    void Show(bool show) { node->SetActive(show); }
    void SetTeam(const std::string& team1Name, const std::string& team1Flag, const std::string& team1Score,
                 const std::string& team2Name, const std::string& team2Flag, const std::string& team2Score);
    void SetTargetInfo(const std::string& info) { targetInfo->Set(info); }
    void BringRainCover();
    void OnPerformDLS();

private:
    void OnBind() override { OnClick("ok", &RainDLS::OnPerformDLS); }

    const MatchShow& scene = CurrentShow();
    Bound<Node> team1{"team1"};
    Bound<Node> team2{"team2"};
    Bound<Text> targetInfo{"targetInfo"};
    Ref<Node> RainCover;
};

class RainStatsMenu final : public Component {
public:
    static constexpr const char* PREFS_LAST_SAVED_RAIN_TIME = "PREFS_LAST_SAVED_RAIN_TIME";
    static constexpr const char* SKIP_PLACEMENT = "skip_timer";

    void CheckTimer();
    static bool IsRainOver();
    /// Since the break began; zero when none is pending.
    static double GetRemainingTime();
    void Show(bool show) { node->SetActive(show); }
    void SetHeader(int totalOvers, const std::string& format, const std::string& difficulty);
    void SetTeam(const std::string& team1Name, const std::string& team1Flag, const std::string& team1Score,
                 const std::string& team2Name, const std::string& team2Flag, const std::string& team2Score);
    void UpdateCountdownTimer(double seconds);
    void OnSkipRain();
    void OnSkipRainSuccessful();
    void Home();

private:
    void OnBind() override;
    void OnStart() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Init();
    void SkipRainCallBack(const std::string& placement);

    const MatchShow& scene = CurrentShow();
    MatchHeading heading;
    Bound<Node> butttonRemainingTime{"remainingTime"};
    Bound<Text> txtRemainingTime{"remainingTime/label"};
    bool isTimerOver = false;
};

}  // namespace game
