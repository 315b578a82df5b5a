// The screen that picks the opening pair, or the next man in. A duel never sees it: there it confirms its own
// pick at once, so the batsmen come in down the team list.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/batting/batting_screens.h"
#include "game/match/play/scoring/score.h"
#include "game/match/show/core/match_show.h"

namespace game {

/// One player of the batting side, and his row once the screen is on view.
struct BatsmanSelectorItem {
    Player profile;
    /// He is out: shown dimmed, and never picked.
    bool disabled = false;
    /// He is batting already: shown greyed, and never picked again.
    bool grayOut = false;
    bool toggled = false;
    Ref<Node> item;

    bool IsToggled() const { return toggled; }
    bool IsWaiting() const { return !disabled && !grayOut; }
    /// Out of a hundred; the bar is drawn to that share.
    void SetSkillLevel(float level) const;
};

class BatsmanSelector final : public Component, public BatsmanChoice {
public:
    /// An opening pair.
    static constexpr int BATSMAN_SELECTION_COUNT = 2;

    void InitializeBatsmenSelectionScreen(const Score::Team& team, bool enableManualSelection,
                                          bool enableSelection) override;
    void Show(bool enable) override;
    void OnOK();

private:
    void OnBind() override;
    /// The pair from the top of the list, or the first who has not batted.
    void AutoSelectBatsman();
    void AddItem(int index);
    void ItemSelected(int index);
    void Refresh();
    /// Whether the rows nobody has picked, of those who may still bat, can be tapped.
    void EnableUnToggledItems(bool enable);
    bool IsOpeningPair() const { return batsmanOutCount == 0; }
    bool IsComplete() const;
    /// The slot a new batsman fills: his partner's is taken.
    std::optional<int>& NewBatsmanSlot() { return isStriker ? nonStrikerItem : strikerItem; }

    const MatchShow& scene = CurrentShow();
    Bound<Node> item{"item"};
    Bound<Image> flag{"flag"};
    Bound<Text> country{"country"};
    Bound<Text> playerHeading{"playerHeading"};
    Bound<Text> styleHeading{"styleHeading"};
    Bound<Button> okButton{"ok"};

    std::vector<BatsmanSelectorItem> items;
    int batsmanOutCount = 0;
    /// Rows counted as ticked: the pair so far, or those batting and the new man.
    int itemToggleCount = 0;
    bool isStriker = false;
    std::optional<int> strikerItem;
    std::optional<int> nonStrikerItem;
    std::optional<Player> newBatsmanProfile;
    bool mayChange = false;
};

}  // namespace game
