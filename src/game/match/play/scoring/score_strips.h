// The two strips that the front of the score book keeps up to date: the score strip of the single-player
// formats, and the this-over strip with a cell for each ball.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/match/play/scoring/score.h"
#include "game/records/fwd.h"

namespace game {

class ScoreStrip : public Component {
public:
    virtual void Show(bool show) = 0;
    virtual bool IsShown() const = 0;
    /// How high the strip's top stands over the bottom of the screen, in layout units.
    virtual float Top() const = 0;
    virtual float Width() const = 0;
    virtual void SetTeam(const Team& side) = 0;
    virtual void SetInnings(MatchInnings innings) = 0;
    virtual void SetFigures(const Score& score) = 0;
    /// Row 0 or 1. The striker has a star.
    virtual void SetBatsman(int row, const Score::BatsmanScore& line, bool isStriker) = 0;
    /// In a chase, the runs needed and the two rates take turns.
    virtual void InvertRunsNeededRunRate() = 0;
    virtual void TemperoryChallenge(const std::string& message) = 0;
};

class OverStrip : public Component {
public:
    virtual void SetBowlerInfo(std::string text) = 0;
    virtual void NextBall() = 0;
    virtual void BallRuns(int runs, RunType runType) = 0;
    virtual void BallWicket() = 0;
    virtual void NextOver() = 0;
    /// How many of this over's cells read `text`.
    virtual int CellsReading(std::string_view text) const = 0;
};

}  // namespace game
