// The league's screen in the main menu: the table, the divisions, and the news of a season's end.
// Its own node stays active, so that the menu can ask it for news while it shows nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

struct CurrentOnlineData;
enum class E_EVENT_NAME;

class LeaderBooardUiManager final : public Component {
public:
    LeaderBooardUiManager();

    /// Opens whatever the league has to tell, or else fires `finished`.
    void CheckForPromotionAndRelegation();
    void ShowLeaderBoard(bool fromMenu);
    void CloseLeaderBoardPanel();
    bool IsOpen() const { return bg->IsActiveSelf(); }

    /// While any of these is active the news waits; whoever closes one asks again.
    std::vector<Ref<Node>> newsWaitsFor;
    /// The news has been seen, or there was none: the menu's special offer may take its turn.
    Event<> finished;
    /// A row was tapped: for the player detail page.
    Event<const CurrentOnlineData&> playerChosen;

private:
    void OnBind() override;
    void OnStart() override;

    void ShowView(Ref<Node> view);
    void ShowWelcomePanel();
    void CloseWelcomePanel();
    void ShowAllDivisionsInfo();
    void ShowLeagueOverPanel();
    void CloseLeagueOverRankPanel();
    void ShowPromotedToNextRank();
    void ShowRelegatedToPreviousRank();
    void ShowResultPanel(Ref<Node> panel, E_EVENT_NAME event);
    void CloseResultPanel(Ref<Node> panel);
    void ClosePromotedPanel();
    void CloseRelegatedPanel();
    void ShowFirstTimeUser();
    void ShowErrorMessage();
    void CloseErrorMessage();
    void ShowCurrentPlacedRank();
    void CloseAllDivisions();

    void PopulateLeaderBoard();
    void SetUpSeasonDetails();
    void AssignLeaderBoardList();
    Routine FailedToFetchDataInStart();
    Routine CountSeasonDown();
    Routine ScrollToUserPosition();
    Routine GetPlayerData(std::string userId, std::string name);
    void SetLocalNotification();

    Bound<Node> bg{"screen"};
    BoundList<Node> views{"views"};
    Bound<Node> panel_RankingList{"table"}, panel_firstTimeUser{"firstTime"}, panel_ErrorMessage{"error"};
    Bound<Node> panel_Divisions{"divisions"};
    Bound<Node> panel_welcome{"welcome"}, panel_Info{"info"}, panel_LeagueEnd{"leagueOver"};
    Bound<Node> panel_promotedObj{"promoted"}, panel_relegatedObj{"relegated"};
    Bound<Text> season_day{"season/countdown"};
    Bound<ScrollView> list{"table/list"};
    Bound<Node> leaderBoardListItemTemplate{"table/row"}, promotedObj{"promotionLine"},
        relegatedObj{"relegationLine"};

    Ref<Node> ownRow;
    RoutineHandle timer, scroll, retry;
    bool IsFromMenu = false;
};

}  // namespace game
