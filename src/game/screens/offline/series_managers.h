// Two set-up screens beside the quick match: the older multiplayer screen, one team and a token fee before
// the matchmaking scene, and the test series, two test teams and a hand-over written in full.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/screens/offline/arrow_picker.h"
#include "game/screens/offline/two_team_setup.h"

namespace game {

class XMLGamePlayers;
class SavedGameChecker;
class TokensIAPManager;
class TopbarManager;

// Only one team is chosen here, with no opponent side. The ways out are the matchmaking, squad,
// stadium and home scenes, each through Scenes::Load.
class MultiPlayerMatchManager final : public Component {
public:
    void OnPlayerNextTeamTypeClicked() { CycleTeamType(1); }
    void OnPlayerPrevTeamTypeClicked() { CycleTeamType(-1); }
    void OnPlayerSelectionNextButtonClicked();
    void OpenMatchFeePopup();
    void CheckForTokens();
    void OpenMPType();
    void OpenPanelTokens() { PanelTokens->SetActive(true); }
    void ClosePanelTokens() { PanelTokens->SetActive(false); }
    void CloseMatchFeePopup();
    void ShowMatchFeePopup();
    void OnMatchFeeCoinsClicked();
    void OnMatchFeeWatchVideoClicked();
    void OnOversNextClicked() { StepOvers(true); }
    void OnOversPrevClicked() { StepOvers(false); }
    void LevelCheck();
    void OnMatchSettingsNextButtonClicked();
    void OnPlayerSelectionBackButtonClicked();
    void LoadGame();
    void LoadSquadManagement();
    int GetPlayerIndex() const { return side.rawIndex; }
    // Compares the exact text, so two ids that differ only in case count as different opponents.
    static bool IsDiffOpponents(const std::string& a, const std::string& b) { return a != b; }
    void SavePrefsForGameScene() {}

private:
    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void CycleTeamType(int delta);
    void StepOvers(bool next);
    bool CanPayFeeInCoins() const;
    /// The team type at the side's pointer, named from its first team.
    void ShowType();

    Bound<MPPlayerTeamScrollController> playerScrollController{"playerTeams"};
    Bound<Node> PanelHome{"teams"}, PanelMatchFeePopup{"fee"}, PanelTokens{"tokens"};
    // Bound to the same node as PanelTokens: one binding shows and hides the panel, the other
    // reaches the component on it.
    Bound<TokensIAPManager> tokensIAPManager{"tokens"};
    Bound<Button> ButtonMatchFeeCoins{"fee/coins"}, ButtonMatchFeeWatchVideo{"fee/video"};
    Bound<TopbarManager> topBarManager{"topBar"};
    // Starts at index 0, so MULTIPLAYER_OVERS must have at least one entry when OnStart reads it.
    offline::ArrowPicker overs{"overs", 0};
    Bound<Node> MatchSettingNextButton{"teams/stadium"}, lockImg{"teams/lock"};
    Bound<Text> lockMsg{"teams/lock/message"};
    Bound<Text> txtTokensNeeded{"fee/message"};

    // Borrowed from the scene in OnStart and not owned; null until then.
    XMLGamePlayers* xmlGamePlayers = nullptr;
    offline::SetUpSide side;
    // Replaced whenever OpenMatchFeePopup runs. Before that, the 1 makes CheckForTokens ask for at
    // least one token.
    int tokensFee = 1;
};

// The base takes this class as its template argument, so it can call the handlers here without
// virtual functions. Renaming or retyping a handler the base uses breaks the build in the base,
// not here.
class TestSeriesManager final : public Component, public offline::TwoTeamArrows<TestSeriesManager> {
public:
    void OnPlayerSelectionNextButtonClicked();
    void OnPlayerSelectionBackButtonClicked();
    void OnMatchSettingsNextButtonClicked();
    void OnMatchSettingsBackButtonClicked();
    void OnStadiumSelectionNextButtonClicked() { LoadSquadManagement(); }
    void OnStadiumSelectionBackButtonClicked();
    void LoadSquadManagement();
    void LoadGame() { LoadSquadManagement(); }
    void SavePrefsForGameScene() const;

private:
    // Without this the base could not reach the private methods, CycleTeamType and the two Step
    // methods among them.
    friend offline::TwoTeamArrows<TestSeriesManager>;
    using Side = offline::SetUpSide;

    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetUp();
    void ShowSide(Side& side);
    void CycleTeamType(bool playerSide, int delta);
    void StepOvers(bool next);
    void StepDifficulty(bool next);

    Bound<QMPlayerTeamScrollController> playerScrollController{"playerTeams"};
    Bound<QMOppoTeamScrollController> oppoScrollController{"oppoTeams"};
    Bound<Node> PanelHome{"teams"}, PanelMatchSettings{"settings"}, PanelStadiumSelection{"stadiumPage"};
    Bound<Node> PanelSavedGamePopup{"PanelSavedGamePopup"}, NextButton{"teams/next"};
    // Sits on the same node as PanelSavedGamePopup, which OnUpdate tests and SetUp hides.
    Bound<SavedGameChecker> savedGameChecker{"PanelSavedGamePopup"};
    // Both pickers start on the second entry, so TEST_OVERS and TEST_DIFFICULTIES each need at
    // least two.
    offline::ArrowPicker overs{"overs", 1}, difficulty{"difficulty", 1};

    XMLGamePlayers* xmlGamePlayers = nullptr;
    // Index 0 is the player and index 1 the opponent. CycleTeamType and SavePrefsForGameScene both
    // rely on that order.
    std::array<Side, 2> sides;
};

}  // namespace game
