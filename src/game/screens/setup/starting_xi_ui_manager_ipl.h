// The league mode's page: a choice of franchise, its eleven in the user's own batting order, and Play.
// The side on show is always the one published in the CardBankManager for the matchmaking.
#pragma once

#include "game/records/data/opponent_teams.h"
#include "game/screens/setup/reorder_mode.h"

namespace game {

class StartingXIUIManagerIPL final : public Component {
public:
    StartingXIUIManagerIPL();

    void ReOrderClicked();
    bool isInReOrder() const { return reorder.IsOn(); }

private:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void OnButtonClick(bool moveNext);
    void ShowTeam();
    void FillPlayersData();
    void PlayerReorder(int playerPos);
    void WatchAdToPlayIPL();
    void WatchVideoSucessProceedToPlay(const std::string& id);

    ReorderMode reorder;
    Bound<Button> nextBtn{"next"}, previousBtn{"previous"};
    BoundList<Node> teamsObjs{"teams"};
    Bound<Node> doneBtn{"done"}, watchVideoIcon{"videoMark"}, vipTag{"vipMark"};
    Bound<Text> txt_StrengthOfSquad{"strength/amount"};
    std::vector<PlayerCard> selectedPlayers;
    int scrollIndex = 0;
};

}  // namespace game
