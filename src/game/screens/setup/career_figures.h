// A player's career in seven figures, as the profile and the player detail page show it.
// They go into the component `CareerFigures` of "layouts/setup/parts.xml".
#pragma once

#include "game/records/fwd.h"

namespace game {

struct UserPublicData;

int WinPercentage(int wins, int matches);

void ShowCareerFigures(Ref<Node> figures, const UserPublicData& record);

}  // namespace game
