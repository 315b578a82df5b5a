// Every game header starts from here: the game speaks the engine's and the base layer's names as its own.
#pragma once

#include "engine/fwd.h"

namespace game {

using namespace engine;

}  // namespace game
