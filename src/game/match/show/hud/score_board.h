// The full scorecard of one side's innings, opened from the pause menu.
// Against a human opponent it closes itself after a few seconds.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/scoring/score.h"
#include "game/records/fwd.h"

namespace game {

class ScoreBoard final : public Component {
public:
    using SCOREBOARD_DISPLAY_COMPLETE_CALLBACK = std::function<void()>;

    void Initialize(const Score::Team& side, int innings);
    void Show(SCOREBOARD_DISPLAY_COMPLETE_CALLBACK onClosed);
    void OnOK();

private:
    void OnBind() override { OnClick("close", &ScoreBoard::OnOK); }
    void AddRow(const Score::BatsmanScore& line);
    Routine CountDown();

    Bound<Image> topPanelFlag{"flag"};
    Bound<Text> topPanelCountry{"country"};
    Bound<Text> topPanelInnings{"innings"};
    Bound<Text> topPanelScore{"score"};
    Bound<Node> rowTemplate{"row"};
    Bound<Node> extrasItem{"extras"};
    Bound<Node> totalItem{"total"};
    Bound<Text> txtSelectTimer{"timer"};
    SCOREBOARD_DISPLAY_COMPLETE_CALLBACK scoreDisplayCallback;
};

}  // namespace game
