// The rules of the four daily objectives: a new set each day, and the fourth for the other three. The result
// page ticks them and the objectives' panel pays them.
#pragma once

#include "base/date_time.h"
#include "game/records/data/user_store_state.h"
#include "game/records/fwd.h"

namespace game {

/// Replaces a set that is 24 hours old, completes the fourth objective, and answers when the set runs out.
DateTime RefreshObjectives(UserDailyObjectivesData& objectives, DateTime localNow);
/// The set that a match just played counts for. A set that has run out is replaced first, or the first match
/// of a new day would tick yesterday's set, and the menu's next look would throw that away.
UserDailyObjectivesData& CurrentObjectives();

}  // namespace game
