// What the commentators say as the bowler runs in: an introduction at the start of an over, then a word on
// how the over is going.
#pragma once

#include <optional>

#include "game/match/play/core/comment.h"

namespace game {

struct OverSoFar {
    int oversComplete = 0;
    int balls = 0;
    int runs = 0;
    int wickets = 0;
    int strikerRuns = 0;
    bool isFreeHit = false;
    bool isRaining = false;
};

struct BowlerStanding {
    bool isCaptain = false;
    bool isTopWicketTaker = false;
    bool isMostEconomical = false;
    bool isAllRounder = false;
    bool isPartTimer = false;
    bool isSpinner = false;
};

std::optional<Comment> BeforeBallComment(const OverSoFar& over, const BowlerStanding& bowler);

}  // namespace game
