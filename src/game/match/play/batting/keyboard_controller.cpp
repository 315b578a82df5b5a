/*
 * Writes the name of the pressed direction to the log, changing no state.
 */
#include "game/match/play/batting/keyboard_controller.h"

#include "base/log.h"

namespace game {

void KeyBoardController::Say(std::string_view direction) {
    base::LogInfo("{}", direction);
}

}  // namespace game
