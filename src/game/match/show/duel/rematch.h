// Playing the same opponent again: both must ask, the fee is paid anew, and the match reloads after a
// countdown. A computer opponent asks first now and then, soon changes his mind, and declines whatever he did
// not propose.
#pragma once

#include "game/match/show/duel/rematch_deals.h"

namespace game {

class Rematch final : public Component {
public:
    /// The result page has come up.
    void Open(bool userWon);
    /// The rematch button has.
    void LetComputerAsk();

    void OnRematchClick();
    bool HasUserAsked() const { return isPlayerRematch; }

    Event<> agreed;
    Event<> computerLeft;

private:
    void OnBind() override;
    void OnEvent(const services::RelayEvent& event);
    void OnOpponentLeft();
    void OnConnectionLost();
    void SetOpponentWish(bool wishes);
    Routine ComputerAsksAndWithdraws();
    void ComputerDeclines();
    Routine StartRematch();
    Routine GoToGameSceneAfterDelay();

    Bound<RematchDeals> deals{""};
    Bound<Node> obj_RematchNotification_Player{"playerWish"}, obj_RematchNotification_Oppo{"opponentWish"};
    Bound<Node> countdownPage{"countdown"};
    Bound<Text> rematchTimerDescription{"timer"};

    bool isWon = false;
    bool isPlayerRematch = false;
    bool isOppoRematch = false;
    RoutineHandle computerRequest;
};

}  // namespace game
