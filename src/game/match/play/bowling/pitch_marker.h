// The marker that shows the bowler where his ball will pitch, which the match and the nets both stand
// beside their bowling side.
#pragma once

#include "engine/scene/node.h"
#include "game/records/fwd.h"

namespace game {

class PitchIndicator;

/// Under `side`, hidden until the bowler aims, and moved by the pitch pad and arrows of the bowling HUD
/// `hud`.
Ref<PitchIndicator> AddPitchIndicator(Node& side, Node& hud);

}  // namespace game
