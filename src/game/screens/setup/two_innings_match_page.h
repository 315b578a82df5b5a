// A developer's page that writes what a set-up screen of the older formats writes, then loads the match.
// It is the way into the two-innings match while no menu of the game leads there.
#pragma once

namespace game {

void BuildTwoInningsMatchScene();

}  // namespace game
