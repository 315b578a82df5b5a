// What each event of a ball is worth to the confidence of batsman and bowler, by format and difficulty.
#pragma once

namespace game {

struct ConfidenceRules {
    // Limited overs: every format but the test match.
    static constexpr float LO_BATSMAN_MIN_CONFIDENCE_RANGE = 30;
    static constexpr float LO_BOWLER_MIN_CONFIDENCE_RANGE = 5;
    static constexpr float LO_BATSMAN_MAX_CONFIDENCE_RANGE = 100;
    static constexpr float LO_BOWLER_MAX_CONFIDENCE_RANGE = 40;
    static constexpr float LO_BATSMAN_POINTS_SINGLE_RUN = 1;
    static constexpr float LO_BATSMAN_POINTS_BOUNDARY = 5;
    /// Never in force: the six is priced by difficulty.
    static constexpr float LO_BATSMAN_POINTS_SIXER = -20;
    static constexpr float LO_BATSMAN_POINTS_DEFENCE = -1;
    static constexpr float LO_BATSMAN_POINTS_BALL_MISSED = -5;
    static constexpr float LO_BATSMAN_POINTS_HURT = -25;

    // The test match.
    static constexpr float TEST_BATSMAN_MIN_CONFIDENCE_RANGE = 20;
    static constexpr float TEST_BOWLER_MIN_CONFIDENCE_RANGE = 5;
    static constexpr float TEST_BATSMAN_MAX_CONFIDENCE_RANGE = 100;
    static constexpr float TEST_BOWLER_MAX_CONFIDENCE_RANGE = 40;
    static constexpr float TEST_BATSMAN_POINTS_SINGLE_RUN = 0.5f;
    static constexpr float TEST_BATSMAN_POINTS_BOUNDARY = 4;
    /// Never in force: the six is priced by difficulty.
    static constexpr float TEST_BATSMAN_POINTS_SIXER = -6;
    static constexpr float TEST_BATSMAN_POINTS_DEFENCE = -0.25f;
    static constexpr float TEST_BATSMAN_POINTS_BALL_MISSED = -0.5f;
    static constexpr float TEST_BATSMAN_POINTS_HURT = -5;

    // In force for this match.
    float BATSMAN_MIN_CONFIDENCE_RANGE;
    float BOWLER_MIN_CONFIDENCE_RANGE;
    float BATSMAN_MAX_CONFIDENCE_RANGE;
    float BOWLER_MAX_CONFIDENCE_RANGE;
    float BATSMAN_POINTS_SINGLE_RUN;
    float BATSMAN_POINTS_BOUNDARY;
    float BATSMAN_POINTS_DEFENCE;
    float BATSMAN_POINTS_BALL_MISSED;
    float BATSMAN_POINTS_HURT;
    /// A six costs the batsman: he has had his fling. The harder the match, the dearer.
    float BATSMAN_POINTS_SIXER;
    // The bowler's are shares of his range.
    float BOWLER_POINTS_BATSMAN_DEFENCE;
    float BOWLER_POINTS_BATSMAN_MISS;
    float BOWLER_POINTS_BATSMAN_HURT;
    float BOWLER_POINTS_WICKET;
    float BOWLER_POINTS_SINGLE_RUN;
    float BOWLER_POINTS_WIDE_NOBALL;
    float BOWLER_POINTS_BOUNDARY;
    float BOWLER_POINTS_SIXER;
};

ConfidenceRules ConfidenceRulesFor(int matchFormat, int difficulty);

}  // namespace game
