/*
 * Fills in the confidence rules for one match. The format picks the limits and most of the
 * batsman's points, difficulty prices only his six, and the bowler's points are fixed numbers
 * divided by his maximum.
 */
#include "game/match/play/batting/confidence_rules.h"

#include "game/records/data/game_data.h"

namespace game {

ConfidenceRules ConfidenceRulesFor(int matchFormat, int difficulty) {
    using R = ConfidenceRules;
    const bool test = matchFormat == GameData::TEST;
    // Needed ahead of the initializer because the bowler's points divide by it: with 40, a wicket
    // is worth 10 / 40 = 0.25 and a single run -0.025.
    const float bowlerMax = test ? R::TEST_BOWLER_MAX_CONFIDENCE_RANGE : R::LO_BOWLER_MAX_CONFIDENCE_RANGE;
    // Designated initializers must follow the order in which the fields are declared, and a field
    // left out would silently become 0. For the six, a difficulty that is neither easy nor hard
    // costs 10.
    return {
        .BATSMAN_MIN_CONFIDENCE_RANGE =
            test ? R::TEST_BATSMAN_MIN_CONFIDENCE_RANGE : R::LO_BATSMAN_MIN_CONFIDENCE_RANGE,
        .BOWLER_MIN_CONFIDENCE_RANGE =
            test ? R::TEST_BOWLER_MIN_CONFIDENCE_RANGE : R::LO_BOWLER_MIN_CONFIDENCE_RANGE,
        .BATSMAN_MAX_CONFIDENCE_RANGE =
            test ? R::TEST_BATSMAN_MAX_CONFIDENCE_RANGE : R::LO_BATSMAN_MAX_CONFIDENCE_RANGE,
        .BOWLER_MAX_CONFIDENCE_RANGE = bowlerMax,
        .BATSMAN_POINTS_SINGLE_RUN =
            test ? R::TEST_BATSMAN_POINTS_SINGLE_RUN : R::LO_BATSMAN_POINTS_SINGLE_RUN,
        .BATSMAN_POINTS_BOUNDARY = test ? R::TEST_BATSMAN_POINTS_BOUNDARY : R::LO_BATSMAN_POINTS_BOUNDARY,
        .BATSMAN_POINTS_DEFENCE = test ? R::TEST_BATSMAN_POINTS_DEFENCE : R::LO_BATSMAN_POINTS_DEFENCE,
        .BATSMAN_POINTS_BALL_MISSED =
            test ? R::TEST_BATSMAN_POINTS_BALL_MISSED : R::LO_BATSMAN_POINTS_BALL_MISSED,
        .BATSMAN_POINTS_HURT = test ? R::TEST_BATSMAN_POINTS_HURT : R::LO_BATSMAN_POINTS_HURT,
        .BATSMAN_POINTS_SIXER = difficulty == GameData::DIFF_EASY   ? -6.f
                                : difficulty == GameData::DIFF_HARD ? -25.f
                                                                    : -10.f,
        .BOWLER_POINTS_BATSMAN_DEFENCE = 2 / bowlerMax,
        .BOWLER_POINTS_BATSMAN_MISS = 3 / bowlerMax,
        .BOWLER_POINTS_BATSMAN_HURT = 5 / bowlerMax,
        .BOWLER_POINTS_WICKET = 10 / bowlerMax,
        .BOWLER_POINTS_SINGLE_RUN = -1 / bowlerMax,
        .BOWLER_POINTS_WIDE_NOBALL = -2 / bowlerMax,
        .BOWLER_POINTS_BOUNDARY = -3 / bowlerMax,
        .BOWLER_POINTS_SIXER = -5 / bowlerMax,
    };
}

}  // namespace game
