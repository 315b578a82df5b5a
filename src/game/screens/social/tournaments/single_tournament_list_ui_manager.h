// One tournament's card in the list, and the registration that starts from it.
#pragma once

#include "engine/scene/component.h"
#include "game/live/social/tournaments/tournament_rules.h"

namespace game {

class TournamentsDataManager;

class SingleTournamentListUiManager final : public Component {
public:
    SingleTournamentListUiManager();

    void SetUp(const Tournament& record, Ref<TournamentsDataManager> screen);
    const Tournament& Record() const { return myData; }

    /// Takes the fee and registers, with no more questions.
    void RegisterForTournament();

private:
    void OnBind() override;
    void RegisterToTournament();
    void OpenTourneyPage(bool checkSquad);
    void InfoButtonClicked();
    /// When it does not, the player has been shown why.
    bool isTeamDataMatchesForPlaying();

    BoundList<Node> buttons{"actions"}, allowedCardsImgObj{"grades"};
    Bound<Node> nameTag{"nameTag"}, liveMarker{"live"}, closeTime{"closes"};

    Tournament myData;
    Ref<TournamentsDataManager> tournamentManger;
};

}  // namespace game
