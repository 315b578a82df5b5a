// Turns the strength of two sides into numbers that a computer innings can follow: a potential run rate,
// and a plan that gives every batsman still to be dismissed the runs for each ball he will face.
#pragma once

#include "game/match/play/core/match_types.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace game {

class Score;

namespace AutoScore {

struct PredictionResult {
    struct Runs {
        int totalRuns = 0;
        int totalBalls = 0;
        std::vector<int> runsList;
        size_t runsPointer = 0;

        /// Reads the plan in a cycle; an empty plan gives 0.
        int NextRun();
    };

    int targetScore = 0;
    int totalBalls = 0;
    int totalWickets = 0;
    /// By player id, for everyone who is not out.
    std::map<int, Runs> runs;
};

float GetDefaultRunRate(MatchOvers matchOvers, MatchDifficulty matchDifficulty);
float GetPotentialRunRate(int battingRank, int bowlingRank, float defaultRunRate);
float GetPotentialRunRate(int targetScore, int totalOvers);

/// None when the whole side is out.
std::optional<PredictionResult> GenerateBatsmenScoreList(const Score& score);

/// `fragmentCount` random pieces that add up to `total`, the larger ones first.
std::vector<int> FragmentValues(int total, int fragmentCount, int parts);

/// Pieces of about `maximum` at most; the list may come out longer than asked for. Empty when no place is
/// asked for.
std::vector<int> LimitFragmentValues(int total, int fragmentCount, int maximum,
                                     std::span<const int> omitValues);

/// Who replaces whichever of the pair is not in the list; -1 for nobody.
int GetNotOutBatsmanId(std::span<const int> notOutIds, int strikerId, int nonStrikerId);

}  // namespace AutoScore
}  // namespace game
