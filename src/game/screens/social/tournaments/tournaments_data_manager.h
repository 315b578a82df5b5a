// The tournaments screen: the live list, and the way to one tournament's fixtures and to the pop-ups over
// both. Showing the page only resets it; one of the two loads must follow.
#pragma once

#include "engine/scene/component.h"
#include "game/live/social/tournaments/tournament_rules.h"

namespace game {

class SingleTournamentListUiManager;
class TournamentEntryCodeController;
class TournamentInfoManager;
class TournamentPrizeWinUiManager;
class TourneyFixturesManager;

/// Stored in the preferences.
enum class TOURNAMENT_LIST_FILTER { ALL = 1, MY_STRENGTH = 2 };

class TournamentsDataManager final : public Component {
public:
    /// The preference that is 0 until the list has been opened once.
    static constexpr const char* NEW_TO_TOURNAMENTS = "NEW_TO_TOURNAMENTS";

    TournamentsDataManager();

    void LoadDataAndShowTourneyList();
    void ComingBackFromTournamentGame(const std::string& tournamentId);
    void ShowTourneyList();
    void ShowTourneyFixturesPanel(const std::string& tournamentId);
    bool IsShowingFixturesOf(const std::string& tournamentId) const;
    /// Null once it is no longer listed.
    const Tournament* RecordOf(const std::string& tournamentId) const {
        return currentTournamentDict.Find(tournamentId);
    }

    void ShowLoading() { registeringLoadingPanel->SetActive(true); }
    void CloseLoading() { registeringLoadingPanel->SetActive(false); }
    void ShowPrizePanel(const Tournament& record);
    void ShowDuplicateStartTimePopUp(Ref<SingleTournamentListUiManager> card);
    void ShowEntryCodePanel(const std::string& tournamentId);
    void ShowCountdownMatchPanel(int secondsLeft);
    /// Ends the wait that began with Enter, however far it had got.
    void CloseMatchWait();

    /// False when there was nothing left to close but the screen itself.
    bool OnBackButtonClick();

    Bound<TournamentPrizeWinUiManager> prizeWinPanel{"/tournamentPopUps/prizeWon"};

private:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;

    /// With no id it ends on the list.
    Routine Load(std::string fixturesToOpen);
    const Tournament* Keep(const std::string& key, const Json& record);
    void HandleChildAdded(const std::string& key, const Json& record);
    void HandleChildChanged(const std::string& key, const Json& record);
    void HandleChildRemoved(const std::string& key, const Json& record);

    void SelectLeagueIndex(int league);
    /// The two strength toggles: one turned on sets, stores and shows its filter; turned off, nothing.
    void ChangeStrengthToggleAll(bool isOn);
    void ChangeStrengthToggleMine(bool isOn);
    /// Sets the filter alone, neither stored nor shown.
    void SelectStrengthFilter(TOURNAMENT_LIST_FILTER filter);
    void ChangeStrengthFilter(TOURNAMENT_LIST_FILTER filter);
    void UpdateTournamentUI();
    void AppendCard(const Tournament& record);
    Ref<SingleTournamentListUiManager> CardOf(const std::string& tournamentId) const;
    void ShowEmptyNotices();
    void UpdateTicketUI();
    void ShowInfoPanel(bool isFirstTime);
    void AcceptDuplicateStartTimePopup();
    void CloseDuplicateStartTimePopup();
    void CloseSingleTournamentInfoPanel();
    void ShowCountdown();

    Bound<Node> tourneyListPanel{"listPage"}, cardTemplate{"listPage/card"}, headerTemplate{"listPage/hour"};
    Bound<Node> comingSoon{"listPage/comingSoon"}, noneSuit{"listPage/noneSuit"};
    Bound<ToggleGroup> leagueButtons{"leagues"}, strengthToggles{"filters"};
    Bound<TourneyFixturesManager> tourneyFixturesPanel{"fixtures"};

    /// They lie above the menu's top panel, which the page itself lies under.
    Bound<Node> popUps{"/tournamentPopUps"};
    Bound<Node> registeringLoadingPanel{"/tournamentPopUps/waiting"},
        prizePanel{"/tournamentPopUps/prizeList"};
    Bound<Node> duplicatePopUp{"/tournamentPopUps/sameTime"},
        matchCountdownPanel{"/tournamentPopUps/countdown"};
    Bound<TournamentEntryCodeController> registerEntryCodePanel{"/tournamentPopUps/entryCode"};
    Bound<TournamentInfoManager> tournamentInfoPanel{"/tournamentPopUps/howTo"};

    OrderedMap<std::string, Tournament> currentTournamentDict;
    /// That the list is as long as it may be, and another was passed over: said once in the log.
    bool isListFull = false;
    std::vector<Ref<SingleTournamentListUiManager>> tournamentListUiItems;
    Ref<SingleTournamentListUiManager> _tournamentSingleRef;
    std::optional<int> listener;
    int currentSelectedLeagueFilter = 0;
    TOURNAMENT_LIST_FILTER currentStrengthFilter = TOURNAMENT_LIST_FILTER::ALL;
    int countdownLeft = 0;
};

}  // namespace game
