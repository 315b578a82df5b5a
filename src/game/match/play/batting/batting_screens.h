// What the batting side asks of its screens: the choice of the opening pair or the next man in, and the two
// confidence bars, which also keep the striker's figure as last shown.
#pragma once

#include <string>

#include "game/match/play/scoring/score.h"

namespace game {

class BatsmanChoice {
public:
    virtual void InitializeBatsmenSelectionScreen(const Score::Team& team, bool enableManualSelection,
                                                  bool enableSelection) = 0;
    virtual void Show(bool enable) = 0;

protected:
    ~BatsmanChoice() = default;
};

class ConfidenceBars {
public:
    virtual void SetBatsmanConfidence(const std::string& name, int id, float confidence, float range) = 0;
    virtual void SetBowlerConfidence(int id, float confidence, float range) = 0;
    /// Lags by one showing when the striker changes.
    virtual float GetStrikerConfidence() const = 0;
    /// Forgets both players, or just the bowler, so that the next showing draws no change.
    virtual void InningsReset() = 0;
    virtual void Reset() = 0;

protected:
    ~ConfidenceBars() = default;
};

}  // namespace game
