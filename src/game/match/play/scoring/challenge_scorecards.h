// Believable cards for a match that starts from a set situation: the given totals are spread over the
// batsmen who are out, the bowlers who have bowled and the extras, so that each card adds up.
#pragma once

#include <vector>

#include "game/match/play/scoring/score.h"

namespace game::AutoScore {

/// Exactly `count` entries that add up to `total`: short lists are filled with noughts, a shortfall goes to
/// one entry, an excess is taken from the first. With a count of nought the list is empty.
std::vector<int> VerifyValues(std::vector<int> values, int total, int count);

/// Runs of about 40 % in fours and 20 % in sixes.
void SetRunsWithBoundaries(Score::BatsmanScore& line, int runs);

struct SideScoreLines {
    Score::BatsmenScores& batsmen;
    Score::BowlersInfos& bowlers;
    Score::Extras& extras;
};

/// The card of the side still batting, at `scoreTaken` for `wicketsGone` after `ballsComplete` balls, with
/// the pair in on their own runs.
void FillGivenTeamScore(const Team& battingTeam, const Team& bowlingTeam, SideScoreLines lines, int strikerId,
                        int nonStrikerId, int bowlerId, int scoreTaken, int strikerRuns, int nonStrikerRuns,
                        int ballsComplete, int wicketsGone, int maxOversPerBowler);

/// The card of a finished innings. The striker and the non-striker become the first two out, and the bowler
/// the last to bowl.
void FillGivenTargetScore(const Team& battingTeam, const Team& bowlingTeam, SideScoreLines lines,
                          int& strikerId, int& nonStrikerId, int& bowlerId, int scoreTaken, int ballsComplete,
                          int wicketsGone, int maxOversPerBowler);

}  // namespace game::AutoScore
