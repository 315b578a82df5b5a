// The "2x" button, which doubles the next ball, and both sides' three charges.
// Whether it is armed is kept by MyPluginManager, since the score book and the match read that too.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class DoubleRunsButton final : public Component {
public:
    /// Offered from the moment a ball is ready until it is bowled, while charges last.
    void ShowPowerUp();
    void HidePowerUp() { button->SetActive(false); }

    /// An armed ball has been played, whatever came of it.
    void PowerUpUsedSucessFul();

    /// The computer asks to double a ball. Its third request spends an icon and is refused.
    bool AiUsedPowerup();
    void SetOpponentUsedCount(int count);

private:
    static constexpr int CHARGES = 3;

    void OnBind() override;
    void OnCreate() override;
    void EnableDoubleRuns();
    void DisablePowerUp();
    void Refresh();

    Bound<Node> button{"doubleRuns"}, armedLook{"doubleRuns/armed"}, flash{"doubleRuns/flash"};
    Bound<Text> powerUpUsedCount{"doubleRuns/left/label"};
    Bound<Node> playerPowerUpCount{"player/charges"}, opponentPowerUpCount{"opponent/charges"};

    /// Arming counts here at once, and disarming takes it back.
    int powerUpsUsed = 0;
    int userSucessfullyUsedPowerUp = 0;
    int AiPowerUpUsed = 0;
    int opponentShownUsed = 0;
};

}  // namespace game
