// The pop-up through which a card from the bench enters the eleven: first the list to choose who leaves,
// then the two cards side by side. Either can be upgraded from here.
#pragma once

#include "game/screens/setup/single_starting_xi_controller.h"

namespace game {

class PlayerUpgradePopUpManager;

class SwappingPlayerPanelManager final : public Component {
public:
    SwappingPlayerPanelManager();

    /// Keeps an outgoing card that was already chosen.
    void SetUp(UserPlayerCard* firstCard);
    void SecondPlayerSelected(int playerPos);
    void UpgradeInitialPlayerClicked();
    void UpgradeSecondPlayerClicked();
    void CloseSwapPanel();

private:
    void OnBind() override;
    void OnEnable() override;
    void ShowOutgoingCard(bool shown);
    void FillUpList();
    void SetTeamStrength();
    void SwapPlayer();
    void CloseSecondPlayerPanel();

    Bound<PlayerUpgradePopUpManager> firstPlayerPanel{"incoming"}, secondPlayerPanel{"outgoing"};
    Bound<Node> startingPlayersPanel{"choosing"}, secondPanelObject{"confirming"};
    BoundList<SingleStartingXiController> startingXiControllers{"rows"};
    Bound<Text> teamStrengthValue{"strength/amount"};
    UserPlayerCard* firstUserPlayerCard = nullptr;
    UserPlayerCard* secondUserPlayerCard = nullptr;
};

}  // namespace game
