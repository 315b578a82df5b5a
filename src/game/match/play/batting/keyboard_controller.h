// Handlers for the eight arrow directions of a keyboard. The duel's own arrow keys are read by the direction
// buttons (BattingControls); these only say which way was pressed, for trying out a keyboard layout.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class BattingController;

class KeyBoardController final : public Component {
public:
    static constexpr float KEY_PRESS_TIME = 0.1f;

    explicit KeyBoardController(Ref<BattingController> batting) : battingController(batting) {}

    void KeyUpArrow() { Say("Up"); }
    void KeyDownArrow() { Say("Down"); }
    void KeyLeftArrow() { Say("Left"); }
    void KeyRightArrow() { Say("Right"); }
    void KeyUpLeftArrow() { Say("UpLeft"); }
    void KeyUpRightArrow() { Say("UpRight"); }
    void KeyDownLeftArrow() { Say("DownLeft"); }
    void KeyDownRightArrow() { Say("DownRight"); }

private:
    static void Say(std::string_view direction);

    Ref<BattingController> battingController;
};

}  // namespace game
