// One tournament's bracket, kept live, with the user's own matches beside it.
// The server runs the tournament; this page only reads the fixtures, and draws all of it again on each
// change.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/live/social/tournaments/tournament_rules.h"
#include "game/records/data/save_document.h"

namespace game {

class TournamentCancelClaimManager;
class TournamentsDataManager;

class TourneyFixturesManager final : public Component {
public:
    TourneyFixturesManager();

    void SetUp(const Tournament& record, Ref<TournamentsDataManager> screen);
    /// The tournament may be cancelled, or a round brought forward, while the page is open.
    void UpdateRecord(const Tournament& record);
    void CloseFixturesPage();
    void StartGame();
    void OpenUserDetailsPanel(const std::string& userId);

    bool IsLoading() const { return loadingBgObj->IsActive(); }
    const Tournament& Record() const { return myTourneyData; }
    const tournament::Fixtures& Fixtures() const { return myTourneyFixturesData; }
    /// Empty for a player whose record could not be read.
    const CurrentOnlineData& PlayerRecord(const std::string& playerId) {
        return registeredUsersOnlineData[playerId];
    }

    Ref<TournamentsDataManager> tournamentsScreen;
    /// The match that the user has entered, and waits to begin.
    std::optional<int> userWaitingForMatchId;

private:
    void ShareButtonClicked();
    void OnBind() override;
    void OnDisable() override { StopListening(); }

    Routine ReadFixtures();
    bool isTeamDataMatchesForPlaying();
    void StopListening();
    /// False for a document that is no fixtures.
    bool UpdateTourneyDatas(const Json& document);
    void Redraw();
    Routine GetOtherUsersData();

    void ShowTerms();
    void UpdateFixtureTableUI();
    void UpdateMyMatchesUI();
    void CheckForPrize();
    void ShowGiveTicketBack();

    Bound<Node> loadingBgObj{"cover"}, bracket{"rounds"}, side{"side"}, cancelledOverlay{"cancelled"};
    Bound<Node> cardTemplate{"side/myMatch"}, spectatorNote{"side/spectator"};
    Bound<Node> winnerPanel{"rounds/winnerPanel"};
    Bound<TournamentCancelClaimManager> ticketBackPanel{"side/ticketBack"};

    Tournament myTourneyData;
    tournament::Fixtures myTourneyFixturesData;
    std::map<std::string, CurrentOnlineData> registeredUsersOnlineData;
    std::optional<int> listener;
    RoutineHandle playersRead;
};

}  // namespace game
