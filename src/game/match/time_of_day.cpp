/*
 * Finds the light at a given point of a match by stepping the starting time forward once for each
 * change that is due.
 */
#include "game/match/time_of_day.h"

#include "game/data/game_data.h"

namespace game {
namespace {

constexpr int OVERCAST_DUSK_OVER = 90;

/// How many times the light has changed. Only the longer matches last long enough.
int ChangesOfLight(int totalOvers, int oversCompleted) {
    switch (totalOvers) {
        // Whole blocks of 30 overs count: 29 give no change, 65 give two, and 90 or more give
        // three.
        case 50: return std::min(oversCompleted / 30, 3);
        case 20: return std::min(oversCompleted / 15, 2);
        // Exactly 10 overs still give no change; the eleventh brings it.
        case 10: return oversCompleted > 10 ? 1 : 0;
        default: return 0;
    }
}

}  // namespace

int GetNewMatchTime(int time) {
    switch (time) {
        case GameData::TIME_DAY: return GameData::TIME_AFTERNOON;
        case GameData::TIME_AFTERNOON: return GameData::TIME_EVENING;
        case GameData::TIME_EVENING: return GameData::TIME_DUSK;
        case GameData::TIME_DUSK: return GameData::TIME_NIGHT;
        default: return time;
    }
}

int GetCalculatedMatchTime(int startTime, int totalOvers, int oversCompleted) {
    // Overcast has no next light, so without this jump it would last the whole match.
    if (startTime == GameData::TIME_DAY_OVERCAST && totalOvers == 50 &&
        oversCompleted >= OVERCAST_DUSK_OVER) {
        return GameData::TIME_DUSK;
    }
    int time = startTime;
    for (int change = ChangesOfLight(totalOvers, oversCompleted); change > 0; --change)
        time = GetNewMatchTime(time);
    return time;
}

}  // namespace game
