// What each event of a ball is worth to the confidence of batsman and bowler, by format and difficulty.
#pragma once

namespace game {

struct ConfidencePoints {
    float batsman = 0;
    float bowler = 0;
};

struct ConfidenceRules {
    static constexpr float BATSMAN_MAX = 100;
    static constexpr float BOWLER_MIN = 5;
    static constexpr float BOWLER_MAX = 40;

    float batsmanMin;
    ConfidencePoints singleRun;
    ConfidencePoints boundary;
    /// A six costs the batsman: he has had his fling.
    ConfidencePoints sixer;
    ConfidencePoints defence;
    ConfidencePoints missed;
    ConfidencePoints hurt;
    ConfidencePoints wicket;
    ConfidencePoints wideOrNoBall;
};

ConfidenceRules ConfidenceRulesFor(int matchFormat, int difficulty);

}  // namespace game
