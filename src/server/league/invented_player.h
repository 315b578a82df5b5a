// The public face of a player who does not exist: a name, a career and a side of real catalogue cards.
// It has the shape of a save, so the game's pages show it like anyone's.
#pragma once

#include <string>

#include "base/json_fwd.h"
#include "base/random.h"

namespace server {

struct PlayerSketch {
    std::string userId;
    std::string name;
    std::string flagId;
    /// Of every card, so the side's strength is eleven times this.
    int cardLevel = 1;
    /// The best card grade in the side, from 0 for Common.
    int topGrade = 1;
};

/// {onlineData, publicData}. `catalogue` is the node InitCardData/allDataPack.
base::Json InventPlayer(const base::Json& catalogue, const PlayerSketch& sketch, base::RandomSource& random);

}  // namespace server
