// The quick match's set-up: a team type and a team for each side on two carousels, a league fee when either
// side plays a league team, then the overs and the difficulty. It hands over to the stadium screen.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/screens/offline/arrow_picker.h"
#include "game/screens/offline/two_team_setup.h"

namespace game {

class XMLGamePlayers;
class SavedGameChecker;
class OfflineCoins;
class OversIAPManager;

// Needs its sides filled by OnBind before SetUp or OnUpdate touches them. The arrows base takes
// this class as its parameter, so it can call the steps below without virtual methods.
class QuickMatchManager final : public Component, public offline::TwoTeamArrows<QuickMatchManager> {
public:
    void OnPlayerSelectionNextButtonClicked();
    void OnPlayerSelectionBackButtonClicked();
    void OnMatchFeeCoinsClicked();
    void OnMatchFeeWatchVideoClicked();
    void CloseMatchFeePopup();
    void OpenMatchSettings();
    void ShowMatchFeePopup();
    void LevelCheck();
    void OnMatchSettingsNextButtonClicked();
    void OnMatchSettingsBackButtonClicked();
    void OnStadiumSelectionNextButtonClicked();
    void OnStadiumSelectionBackButtonClicked();
    void LoadSquadManagement();
    void LoadGame();
    int GetPlayerIndex() const { return playerIndex; }
    // Compares ids alone; the team types play no part.
    static bool IsDiffOpponents(const std::string& a, const std::string& b) { return a != b; }
    void SavePrefsForGameScene() {}
    void CheckBackButtonPress() {}

    const std::string& PlayerTeamId() const { return curPlayerTeamId; }

private:
    // Lets the base reach the private steps, such as CycleTeamType and StepOvers.
    friend offline::TwoTeamArrows<QuickMatchManager>;
    using Side = offline::SetUpSide;

    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetUp();
    void CycleTeamType(bool playerSide, int delta);
    void StepOvers(bool next);
    void StepDifficulty(bool next);
    void StoreChoices() const;
    void UpdateTopBar();

    // The user's side is place 0 and the opponent's place 1; StoreChoices and the references below
    // rely on that order.
    Side& player() { return sides[0]; }
    Side& opponent() { return sides[1]; }

    Bound<QMPlayerTeamScrollController> playerScrollController{"playerTeams"};
    Bound<QMOppoTeamScrollController> oppoScrollController{"oppoTeams"};
    Bound<Node> PanelHome{"teams"}, PanelMatchSettings{"settings"}, PanelStadiumSelection{"stadiumPage"};
    Bound<Node> PanelSavedGamePopup{"PanelSavedGamePopup"}, PanelMatchFeePopup{"fee"};
    // The same node as PanelSavedGamePopup, bound here for its component and there to show, hide
    // and test it.
    Bound<SavedGameChecker> savedGameChecker{"PanelSavedGamePopup"};
    Bound<Button> ButtonMatchFeeCoins{"fee/coins"}, ButtonMatchFeeWatchVideo{"fee/video"};
    Bound<Node> NextButton{"teams/next"};
    // Both pickers start at position 1, the second entry of their tables, so each table needs at
    // least two entries.
    offline::ArrowPicker overs{"overs", 1}, difficulty{"difficulty", 1};
    Bound<Node> MatchSettingNextButton{"settings/next"}, lockImg{"settings/lock"};
    Bound<OversIAPManager> oversIAPManager{"settings/lock"};
    Bound<Text> lockMsg{"settings/lock/message"};
    Bound<Text> coins{"teams/coins/amount"}, settingsCoins{"settings/coins/amount"};

    XMLGamePlayers* xmlGamePlayers = nullptr;
    // Declared before the references below, which are bound to its elements.
    std::array<Side, 2> sides;
    // A second name for the side's own id, not a copy: it changes whenever the side does.
    std::string& curPlayerTeamId = sides[0].teamId;
    std::string& curOppTeamId = sides[1].teamId;
    int& playerIndex = sides[0].rawIndex;
    /// The plug-in object counts as present, so Next follows the teams.
    bool plugObj = true;
};

}  // namespace game
