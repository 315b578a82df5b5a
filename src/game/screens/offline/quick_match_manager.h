// The quick match's set-up: a team type and a team for each side on two carousels, a league fee when either
// side plays a league team, then the overs and the difficulty. It hands over to the stadium screen.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"
#include "game/screens/offline/team_carousel.h"

namespace game {

class XMLGamePlayers;
class SavedGameChecker;
class OfflineCoins;

class QuickMatchManager final : public Component {
public:
    void OnPlayerNextTeamTypeClicked() { CycleTeamType(true, 1); }
    void OnPlayerPrevTeamTypeClicked() { CycleTeamType(true, -1); }
    void OnOppoNextTeamTypeClicked() { CycleTeamType(false, 1); }
    void OnOppoPrevTeamTypeClicked() { CycleTeamType(false, -1); }
    void OnPlayerSelectionNextButtonClicked();
    void OnPlayerSelectionBackButtonClicked();
    void OnMatchFeeCoinsClicked();
    void OnMatchFeeWatchVideoClicked();
    void CloseMatchFeePopup();
    void OpenMatchSettings();
    void ShowMatchFeePopup();
    void OnOversNextClicked() { StepOvers(true); }
    void OnOversPrevClicked() { StepOvers(false); }
    void OnDifficulyNextClicked() { StepDifficulty(true); }
    void OnDifficulyPrevClicked() { StepDifficulty(false); }
    void LevelCheck();
    void OnMatchSettingsNextButtonClicked();
    void OnMatchSettingsBackButtonClicked();
    void OnStadiumSelectionNextButtonClicked();
    void OnStadiumSelectionBackButtonClicked();
    void LoadSquadManagement();
    void LoadGame();
    int GetPlayerIndex() const { return playerIndex; }
    static bool IsDiffOpponents(const std::string& a, const std::string& b) { return a != b; }
    void SavePrefsForGameScene() {}
    void CheckBackButtonPress() {}

    const std::string& PlayerTeamId() const { return curPlayerTeamId; }
    const std::string& OpponentTeamId() const { return curOppTeamId; }

private:
    struct Side {
        Ref<TeamScrollController> carousel;
        Ref<Text> type, name, rank;
        int typePointer = 0;
        int initialIndex = 0;
        std::string teamType = "ODI";
        int totalTeams = 1;
        int rawIndex = 0;
        int dataIndex = 0;
        std::string teamId;
    };

    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetUp();
    void ShowType(Side& side);
    void ShowTeam(Side& side, int index);
    void Read(Side& side);
    void CycleTeamType(bool playerSide, int delta);
    void StepOvers(bool next);
    void StepDifficulty(bool next);
    void StoreChoices() const;
    void UpdateTopBar();
    Routine DelayedSnap(Ref<TeamScrollController> carousel);

    Side& player() { return sides[0]; }
    Side& opponent() { return sides[1]; }

    Bound<QMPlayerTeamScrollController> playerScrollController{"playerTeams"};
    Bound<QMOppoTeamScrollController> oppoScrollController{"oppoTeams"};
    Bound<Node> PanelHome{"teams"}, PanelMatchSettings{"settings"}, PanelStadiumSelection{"stadiumPage"};
    Bound<Node> PanelSavedGamePopup{"PanelSavedGamePopup"}, PanelMatchFeePopup{"fee"};
    Bound<SavedGameChecker> savedGameChecker{"PanelSavedGamePopup"};
    Bound<Button> ButtonMatchFeeCoins{"fee/coins"}, ButtonMatchFeeWatchVideo{"fee/video"};
    Bound<Node> NextButton{"teams/next"};
    Bound<Button> oversNextButton{"overs/higher"}, oversPrevButton{"overs/lower"};
    Bound<Button> diffNextButton{"difficulty/higher"}, diffPrevButton{"difficulty/lower"};
    Bound<Text> textOvers{"overs/value"}, textDifficulty{"difficulty/value"};
    Bound<Node> MatchSettingNextButton{"settings/next"}, lockImg{"settings/lock"};
    Bound<Text> lockMsg{"settings/lock/message"};
    Bound<Text> coins{"teams/coins/amount"}, settingsCoins{"settings/coins/amount"};

    XMLGamePlayers* xmlGamePlayers = nullptr;
    std::array<Side, 2> sides;
    std::string& curPlayerTeamId = sides[0].teamId;
    std::string& curOppTeamId = sides[1].teamId;
    int& playerIndex = sides[0].rawIndex;
    int oversIndex = 1;
    int difficultyIndex = 1;
    /// The plug-in object counts as present, so Next follows the teams.
    bool plugObj = true;
};

}  // namespace game
