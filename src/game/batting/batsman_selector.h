// The screen that picks the opening pair, or the next man in. A duel never sees it: there it confirms its own
// pick at once, so the batsmen come in down the team list.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/match_scene.h"
#include "game/scoring/score.h"

namespace game {

/// One player of the batting side, and his row once the screen is on view.
struct BatsmanSelectorItem {
    Player profile;
    /// He is out: shown dimmed, and never picked.
    bool disabled = false;
    /// He is batting already: shown greyed, and never picked again.
    bool grayOut = false;
    Ref<Node> item;

    bool IsWaiting() const { return !disabled && !grayOut; }
    /// Out of a hundred; the bar is drawn to that share.
    void SetSkillLevel(float level) const;
};

class BatsmanSelector final : public Component {
public:
    /// An opening pair.
    static constexpr int BATSMAN_SELECTION_COUNT = 2;

    void InitializeBatsmenSelectionScreen(const Score::Team& team, bool enableManualSelection,
                                          bool enableSelection);
    void Show(bool enable);
    void OnOK();

private:
    void OnBind() override;
    /// The pair from the top of the list, or the first who has not batted.
    void AutoSelectBatsman();
    void AddItem(int index);
    void ItemSelected(int index);
    void Refresh();
    /// Whether the rows nobody has picked, and who may still bat, can be tapped.
    void EnableUnToggledItems(bool enable);
    bool IsOpeningPair() const { return batsmanOutCount == 0; }
    bool IsComplete() const;
    bool IsPicked(int index) const { return std::ranges::find(picks, index) != picks.end(); }

    const MatchScene& scene = CurrentMatch();
    Bound<Node> item{"item"};
    Bound<Image> flag{"flag"};
    Bound<Text> country{"country"};
    Bound<Text> playerHeading{"playerHeading"};
    Bound<Text> styleHeading{"styleHeading"};
    Bound<Button> okButton{"ok"};

    std::vector<BatsmanSelectorItem> items;
    int batsmanOutCount = 0;
    /// The rows of striker and non-striker, or of the one new batsman.
    std::vector<std::optional<int>> picks;
    bool mayChange = false;
};

}  // namespace game
