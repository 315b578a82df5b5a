// The this-over strip: who bowls to whom, and one cell for each ball.
// The duel builds its own two strips from the same cells.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/core/match_types.h"
#include "game/match/play/scoring/score_strips.h"
#include "game/records/fwd.h"

namespace game {

/// In a layout: `controller="BallInformationItem"` on an element that holds a text with the id "label".
class BallInformationItem final : public Component {
public:
    void SetText(std::string text, Color color);
    const std::string& GetText() const { return label->Value(); }

private:
    Bound<Text> label{"label"};
};

class BallInformationPanel final : public OverStrip {
public:
    void SetBowlerInfo(std::string text) override { bowlerInfo->Set(std::move(text)); }
    void NextBall() override;
    /// The ball's cell shows its last booking.
    void BallRuns(int runs, RunType runType) override;
    void BallWicket() override { WriteCurrent("W"); }
    void NextOver() override;
    const std::vector<Ref<BallInformationItem>>& GeBallInfoItems() const { return bowlingItems; }
    int CellsReading(std::string_view text) const override;

private:
    void AddCell();
    void WriteCurrent(std::string text);

    Bound<Text> bowlerInfo{"bowlerInfo"};
    Bound<Node> item{"cell"};
    std::vector<Ref<BallInformationItem>> bowlingItems;
    size_t nextBallIndex = 0;
    size_t currentBallIndex = 0;
};

}  // namespace game
