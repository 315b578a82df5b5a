// The score strip of the single-player formats: the side, its total, the pair at the crease and, in a chase,
// the target. It only shows what `ScoreController` gives it.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/scoring/score.h"
#include "game/match/play/scoring/score_strips.h"
#include "game/records/fwd.h"

namespace game {

class ScorePanel final : public ScoreStrip {
public:
    void Show(bool show) override { strip->SetOpen(show); }
    bool IsShown() const override { return strip->IsOpen(); }
    /// How high the strip's top stands over the bottom of the screen, in layout units.
    float Top() const override;
    float Width() const override;
    void SetTeam(const Team& side) override;
    void SetInnings(MatchInnings innings) override;
    void SetFigures(const Score& score) override;
    /// Row 0 or 1. The striker has a star.
    void SetBatsman(int row, const Score::BatsmanScore& line, bool isStriker) override;
    /// In a chase, the runs needed and the two rates take turns.
    void InvertRunsNeededRunRate() override;
    void TemperoryChallenge(const std::string& message) override;

private:
    void ShowRates();

    Bound<Transition> strip{"strip"};
    Bound<Widget> stripPlace{"strip"};
    Bound<Node> bottomPanel{"bottomPanel"};
    Bound<Image> flag{"flag"};
    Bound<Text> team{"team"};
    Bound<Text> runsWicketsText{"runsWickets"};
    Bound<Text> oversBallsText{"oversBalls"};
    Bound<Text> targetText{"target"};
    Bound<Text> runsNeededText{"runsNeeded"};
    Bound<Text> currentRunRateText{"currentRunRate"};
    Bound<Text> targetRunRateText{"targetRunRate"};
    Bound<Node> batsman1{"batsman1"};
    Bound<Node> batsman2{"batsman2"};
    Bound<Node> temporaryChallengePanel{"temporaryChallenge"};
    Bound<Text> challengeMsg{"temporaryChallenge/message"};
    bool chasing = false;
    bool showRunsNeeded = false;
};

}  // namespace game
