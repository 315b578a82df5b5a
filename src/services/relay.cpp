/*
 * Finds the first player in the room whose id is not the local one, or null when alone or outside
 * a room.
 */
#include "services/relay.h"

namespace services {

const RelayPlayer* Relay::OtherPlayer() const {
    for (const RelayPlayer& player : Players()) {
        if (player.id != LocalPlayer().id) return &player;
    }
    return nullptr;
}

}  // namespace services
