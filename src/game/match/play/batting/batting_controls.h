// The two direction buttons of the duel, and the arrow keys that stand in for them.
// A shot is played as the button goes down: waiting for the release would cost the player his timing.
#pragma once

#include <optional>

#include "engine/ui/widgets.h"
#include "game/match/play/batting/shot_table.h"
#include "game/records/fwd.h"

namespace game {

class BattingControls final : public Component {
public:
    Event<ShotSide> onPressed;

    /// The arrow dips and springs back.
    void Acknowledge(ShotSide side);
    /// Slides both buttons in or out.
    void ShowArrows(bool show);

private:
    void OnBind() override;
    void OnUpdate() override;
    /// On a narrow screen the score strip of the single-player formats reaches under the buttons: they then
    /// stand on it.
    void StandClearOfTheScoreStrip();

    Bound<Button> leftButton{"leftButton"};
    Bound<Button> rightButton{"rightButton"};
    Bound<Node> obj_LeftArrow{"leftButton/arrow"};
    Bound<Node> obj_RightArrow{"rightButton/arrow"};
    Bound<Widget> leftPlace{"leftButton"};
    Bound<Widget> rightPlace{"rightButton"};
    /// How high the layout stands the buttons over the bottom of the screen.
    std::optional<float> restingHeight;
};

}  // namespace game
