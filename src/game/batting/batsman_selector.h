// The screen that picks the opening pair, or the next man in. A duel never sees it: there it confirms its own
// pick at once, so the batsmen come in down the team list.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/match_scene.h"
#include "game/scoring/score.h"

namespace game {

class BatsmanSelector final : public Component {
public:
    void InitializeBatsmenSelectionScreen(const Score::Team& team, bool enableManualSelection,
                                          bool enableSelection);
    void Show(bool enable);
    void OnOK();

private:
    struct Row {
        Player profile;
        bool isOut;
        bool isBatting;
        Ref<Node> item;

        bool IsWaiting() const { return !isOut && !isBatting; }
    };

    void OnBind() override;
    void AddItem(int index);
    void ItemSelected(int index);
    void Refresh();
    bool IsOpeningPair() const { return picks.size() == 2; }
    bool IsComplete() const;

    const MatchScene& scene = CurrentMatch();
    Bound<Node> item{"item"};
    Bound<Image> flag{"flag"};
    Bound<Text> country{"country"};
    Bound<Button> okButton{"ok"};

    std::vector<Row> rows;
    /// The rows of striker and non-striker, or of the one new batsman.
    std::vector<std::optional<int>> picks;
    bool mayChange = false;
};

}  // namespace game
