// The two direction buttons of the duel, and the arrow keys that stand in for them.
// A shot is played as the button goes down: waiting for the release would cost the player his timing.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/batting/shot_table.h"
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

    Bound<Button> leftButton{"leftButton"};
    Bound<Button> rightButton{"rightButton"};
    Bound<Node> obj_LeftArrow{"leftButton/arrow"};
    Bound<Node> obj_RightArrow{"rightButton/arrow"};
};

}  // namespace game
