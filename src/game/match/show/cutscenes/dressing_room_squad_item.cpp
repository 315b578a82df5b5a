/*
 * Registers the squad row as a controller; its methods stand in the header.
 */
#include "game/match/show/cutscenes/dressing_room_squad_item.h"

#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(DressingRoomSquadItem);

}  // namespace game
