// Shows what play asks of the in-match screens on the screens of "GameScene": each request goes to the pause
// menu, the lessons, the shop, the meters or the rain break that shows it.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/officials/match_screens.h"

namespace game {

struct MatchShow;

class MatchScreensHand final : public Component, public MatchScreens, public RainBreakScreens {
public:
    MatchScreensHand();

    bool IsPauseMenuShown() const override;
    void ShowPauseMenu() override;
    void SetTeams(const Team& first, const Team& second) override;
    void EnableAutoPlay(bool enable) override;
    void ResetAutoPlay() override;

    void EnableBatKitButton(bool enable) override;
    void ShowSixDistanceOfNextSix(bool show) override;
    void HideSixDistance() override;
    bool ShowBuzzer(std::function<void(bool revived)> answer) override;

    void SetHeader(int totalOvers, const std::string& format, const std::string& difficulty) override;
    void SetTeam(const std::string& team1Name, const std::string& team1Flag, const std::string& team1Score,
                 const std::string& team2Name, const std::string& team2Flag,
                 const std::string& team2Score) override;
    void ShowWait() override;
    void BringRainCover() override;
    void OnRevisedTargetRead(std::function<void()> then) override;
    void SetTargetInfo(const std::string& info) override;
    void ShowRevisedTarget() override;

private:
    const MatchShow& scene;
};

}  // namespace game
