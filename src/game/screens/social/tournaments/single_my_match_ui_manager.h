// One of the user's own matches on the fixtures page. It is entered here, and starts once both sides are in.
// A card lasts only until the fixtures next change.
#pragma once

#include "engine/scene/component.h"
#include "game/live/social/tournaments/tournament_rules.h"

namespace game {

class TourneyFixturesManager;

class SingleMyMatchUiManager final : public Component {
public:
    SingleMyMatchUiManager();

    void SetUp(Ref<TourneyFixturesManager> page, int match);

private:
    void OnBind() override;
    void OnUpdate() override;

    void ShowStatus();
    void StartIfBothEntered();
    void EnterGame();
    void SendUserReady();
    void StartGame();

    int Stage() const { return tournament::StageOf(matchIndex); }
    const Tournament& Record() const;
    const std::string& OpponentId() const { return myMatchData.Player(Other(myPlayerSide)); }
    /// Of the round's entry window, by the server's clock.
    double SecondsLeft() const;

    Bound<Node> enterButtonFirst{"enter"}, enterButtonWaiting{"waiting"};
    Bound<Text> startingTimeText{"starting"};

    Ref<TourneyFixturesManager> tourneyFixturesManager;
    MatchData myMatchData;
    int matchIndex = 0;
    tournament::Side myPlayerSide = tournament::Side::A;
    bool showStartingTime = false;
};

}  // namespace game
