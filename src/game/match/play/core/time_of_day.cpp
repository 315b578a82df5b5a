/*
 * Works out the light for a point in a match by stepping along a fixed chain of times, one step
 * for each change due. GetCalculatedMatchTime picks the rule by match length, and handles an
 * overcast start first because that code has no next light in the chain.
 */
#include "game/match/play/core/time_of_day.h"

#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr int OVERCAST_DUSK_OVER = 90;

int MovedOn(int time, int changesOfLight) {
    for (; changesOfLight > 0; --changesOfLight) time = GetNewMatchTime(time);
    return time;
}

}  // namespace

int GetNewMatchTime(int startTime) {
    switch (startTime) {
        case GameData::TIME_DAY: return GameData::TIME_AFTERNOON;
        case GameData::TIME_AFTERNOON: return GameData::TIME_EVENING;
        case GameData::TIME_EVENING: return GameData::TIME_DUSK;
        case GameData::TIME_DUSK: return GameData::TIME_NIGHT;
        default: return startTime;
    }
}

int GetNewMatchTimeFor50Overs(int startTime, int oversCompleted) {
    // A step every 30 overs, at most three: 75 overs from day give 75 / 30 = 2 steps, so evening.
    return MovedOn(startTime, std::min(oversCompleted / 30, 3));
}

int GetNewMatchTimeFor20Overs(int startTime, int oversCompleted) {
    return MovedOn(startTime, std::min(oversCompleted / 15, 2));
}

int GetNewMatchTimeFor10Overs(int startTime, int oversCompleted) {
    // Ten overs done still have the starting light; the change comes at 11.
    return MovedOn(startTime, oversCompleted > 10 ? 1 : 0);
}

int GetCalculatedMatchTime(int startMatchTime, int totOvers, int oversCompleted) {
    if (startMatchTime == GameData::TIME_DAY_OVERCAST) {
        return totOvers == 50 && oversCompleted >= OVERCAST_DUSK_OVER ? GameData::TIME_DUSK
                                                                      : GameData::TIME_DAY_OVERCAST;
    }
    switch (totOvers) {
        case 50: return GetNewMatchTimeFor50Overs(startMatchTime, oversCompleted);
        case 20: return GetNewMatchTimeFor20Overs(startMatchTime, oversCompleted);
        case 10: return GetNewMatchTimeFor10Overs(startMatchTime, oversCompleted);
        default: return startMatchTime;
    }
}

}  // namespace game
