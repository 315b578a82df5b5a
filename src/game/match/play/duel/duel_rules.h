// The duel's small rules: its two scores, the super over's tie-break, and whom the introduction shows.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/records/data/team.h"

namespace game {

struct DuelInnings {
    int runs = 0;
    int wickets = 0;
    int balls = 0;
    /// How the latest ball changed the total.
    int lastBall = 0;
    /// How well its chosen bowler suits the other side's pair; it only breaks ties.
    int bowlerStrategy = 0;

    /// "34/1"
    std::string Text() const;
};

struct DuelScore {
    DuelInnings player;
    DuelInnings opponent;
    /// Those begun so far.
    int overCount = 0;
    int totalOvers = 1;

    int Lead() const { return player.runs - opponent.runs; }
    /// "OVER 2 OF 5", "FINAL OVER" or "SUPER OVER".
    std::string OverLabel() const;
};

/// The wait screen's over line, which knows only the three-over duel: "OVER 2 OF 3" from ball 6, then
/// "FINAL OVER" from ball 18 on.
std::string OverLabelOfThree(int ballCount);

constexpr int NO_RUN_LIMIT = -1;

/// The most that the user may score off this ball of a super over. Both devices work it out from the same
/// figures, and of two level sides exactly one is held back, so that the match ends.
int SuperOverRunLimit(const DuelScore& score, int ballOfOver, bool isMaster);

/// The two best batsmen and then the three best bowlers, by level; null for a place that nobody fills.
std::array<const Player*, 5> TopFive(std::span<const Player> eleven, bool isOpponent);

}  // namespace game
