/*
 * Registers `DressingRoomSquadItem` as a controller, and gives it no behaviour here.
 */
#include "game/match/presentation/cutscenes/dressing_room_squad_item.h"

#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(DressingRoomSquadItem);

}  // namespace game
