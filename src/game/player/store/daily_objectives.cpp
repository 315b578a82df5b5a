/*
 * Makes and renews the set of daily objectives that UserDeckManager holds, changing it in place.
 * CurrentObjectives refreshes that set before handing it out, while RefreshObjectives works on
 * whichever set it is given.
 */
#include "game/player/store/daily_objectives.h"

#include "base/random.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/store/store_basics.h"

namespace game {
namespace {

using Set = UserDailyObjectivesData;

Set& Today() {
    return UserDeckManager::Instance->userDailyObjectivesData;
}

bool CoinToss() {
    return RandomInt(1, 3) == 2;
}

Set CreateTodayObjectives(DateTime midnight) {
    Set objectives;
    objectives.lastCreatedObjectiveDateTime = midnight.ToString();
    if (CoinToss()) {
        objectives.objTwoType = "SCORE";
        // The target is a multiple of five: a draw of 4 asks for 20.
        objectives.objTwoQty = 5 * RandomInt(4, 9);
    } else {
        objectives.objTwoType = CoinToss() ? "SIX" : "FOUR";
        objectives.objTwoQty = RandomInt(1, 3);
    }
    return objectives;
}

}  // namespace

DateTime RefreshObjectives(UserDailyObjectivesData& objectives, DateTime localNow) {
    DateTime created = DateTime::Parse(objectives.lastCreatedObjectiveDateTime).value_or(DateTime());
    if (localNow >= created.AddDays(1)) {
        // The day counts from midnight, so a set made at 15:00 on Monday runs out at 00:00 on
        // Tuesday.
        created = localNow.Date();
        objectives = CreateTodayObjectives(created);
    }
    // Checked after the replacement, or the old ticks could complete the new set's fourth.
    if (objectives.objOneComplete && objectives.objTwoComplete && objectives.objThreeComplete)
        objectives.objFourComplete = true;
    return created.AddDays(1);
}

UserDailyObjectivesData& CurrentObjectives() {
    RefreshObjectives(Today(), store::LocalNow());
    return Today();
}

}  // namespace game
