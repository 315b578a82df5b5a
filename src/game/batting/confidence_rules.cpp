/*
 * Builds the table of confidence changes for one match. Batsman points stay as written, while
 * bowler points are turned into shares of BOWLER_MAX.
 */
#include "game/batting/confidence_rules.h"

#include "game/data/game_data.h"

namespace game {

ConfidenceRules ConfidenceRulesFor(int matchFormat, int difficulty) {
    // A bowler value of 2 comes out as 2 / 40 = 0.05, so it must not be mixed with raw figures out
    // of 40.
    const auto points = [&](float limitedOvers, float test, float bowler) {
        return ConfidencePoints{matchFormat == GameData::TEST ? test : limitedOvers,
                                bowler / ConfidenceRules::BOWLER_MAX};
    };
    const float six = difficulty == GameData::DIFF_EASY ? -6 : difficulty == GameData::DIFF_HARD ? -25 : -10;
    return {
        .batsmanMin = matchFormat == GameData::TEST ? 20.f : 30.f,
        .singleRun = points(1, 0.5f, -1),
        .boundary = points(5, 4, -3),
        .sixer = points(six, six, -5),
        .defence = points(-1, -0.25f, 2),
        .missed = points(-5, -0.5f, 3),
        .hurt = points(-25, -5, 5),
        .wicket = points(0, 0, 10),
        .wideOrNoBall = points(0, 0, -2),
    };
}

}  // namespace game
