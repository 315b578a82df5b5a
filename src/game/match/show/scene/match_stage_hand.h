// Plays what play asks of the stage on the scenes of "GameScene": each request goes to the cut scene, toss
// or curtain that shows it.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/innings/match_stage.h"

namespace game {

struct MatchShow;

class MatchStageHand final : public Component, public MatchStage {
public:
    MatchStageHand();

    void ShutCurtain() override;
    void CloseCurtain() override;
    void OpenCurtain() override;
    float ShowMatchIntro() override;
    void ShowToss(std::function<void(bool userBats)> decided) override;
    void StartFieldersEntryScene(Done then) override;
    void StartBatsmenEntryScene(const Player& striker, const Player& nonStriker, const std::string& flag,
                                Done then) override;
    void StartBatsmenEnterScene(const std::string& flag, const Player& batsman, Done then) override;
    void StartBatsmenExitScene(const std::string& flag, const Score::BatsmanScore& line, Done then) override;
    void StartBowlerIntroScene(const std::string& flag, const Player& bowler, Done then) override;
    void StartPlayersExitScene(PlayersExitType exitType, const std::string& resultText, Done then) override;
    void StartMatchCeremony(const MatchEnding& ending, const std::optional<Score::BatsmanScore>& award,
                            Done then) override;
    void OnShowWinning(int winningAnimationID, Done then) override;
    void HideDugout() override;

private:
    const MatchShow& scene;
};

}  // namespace game
