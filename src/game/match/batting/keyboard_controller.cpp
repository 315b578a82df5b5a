/*
 * Writes the given direction to the log and does nothing else.
 */
#include "game/match/batting/keyboard_controller.h"

#include "base/log.h"

namespace game {

void KeyBoardController::Say(std::string_view direction) {
    base::LogInfo("{}", direction);
}

}  // namespace game
