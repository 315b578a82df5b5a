// The three rewards for having friends, as the friends page and the invitation pop-up both show them.
// Each tile has the texts "coins" and "needs", and a "tick" for when it has been claimed.
#pragma once

#include "game/records/fwd.h"

namespace game {

void ShowFriendRewards(Ref<Node> tiles);

}  // namespace game
