// The screen before every over. The player picks which of his own bowlers bowls at the opponent; the two
// devices exchange their picks; and the opponent's pick is handed to the bowling side. The pause menu shows
// it as a viewer.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/bowling/bowler_choice.h"
#include "game/match/play/bowling/bowler_pick.h"
#include "game/match/play/scoring/score.h"
#include "game/match/show/core/match_show.h"

namespace game {

class BowlerSelector final : public Component, public BowlerChoice {
public:
    using OnRotateGroundDelegate = Event<>;

    /// Raised when both picks are in; the stadium turns round for the new over.
    static inline OnRotateGroundDelegate OnRotateGroundCallBack;

    void Reset() override;
    /// `team` bowls at the user. Unless `displayOnly`, one of its first four bowlers is picked for it.
    void InitializeBowlerSelectionScreen(const Score::Team& team, int lastBowlerId, bool enableSelection,
                                         BOWLER_SELECTOR_CALLBACK callback, bool displayOnly) override;
    /// `team` is the user's own. His last pick now counts as having bowled an over.
    void InitializeBowlerSelectionScreenKVRLive(const Score::Team& team) override;
    void Show(bool enable) override;

    void OnOK();
    /// The opponent's pick. It may come before the screen has opened.
    void SetOppoBowler(const Player& player) override;
    bool IsOppoDataReceived() const override { return oppoChoice.has_value(); }
    /// Draws the chosen bowler against the opponent's pair again.
    void SetSelectedBowlerData();
    void RotateStadium() { OnRotateGroundCallBack(); }
    /// The countdown's bar, full at 1.
    void ValueToFillAmount(float value) { timer_ProgressBar->fill = value; }

private:
    /// One team's bowlers, and which of them is chosen.
    struct Attack {
        std::vector<BowlerSelectorItem> bowlers;
        int chosen = 0;

        const Player& Choice() const { return bowlers[chosen].profile; }
    };

    void OnBind() override;

    Attack& Listed() { return isOwnTeamListed ? items_live : items; }
    void FillRows();
    void ShowWaiting(bool isWaiting);
    void ItemSelected(int row);
    bool IsFirstLessonOver() const;
    Routine CountDown();
    void OnOppoBowlerSelected();
    void ShowTitles();

    const MatchShow& scene = CurrentShow();
    Bound<Node> item{"item"};
    Bound<Node> matchUp{"matchUp"};
    Bound<Text> txtOverallEffectiveness{"matchUp/strength"};
    Bound<Image> flag{"flag"};
    Bound<Text> country{"country"};
    Bound<Button> okButton{"ok"};
    Bound<Node> countdownPanel{"countdown"};
    Bound<Text> txtSelectTimer{"countdown/seconds"};
    Bound<Image> timer_ProgressBar{"countdown/bar"};
    Bound<Node> obj_SyncData{"waiting"};
    Bound<Node> txt_Ftue{"lessonHint"};
    Bound<Text> heading{"heading"};
    Bound<Text> matchUpTitle{"matchUp/title"};
    std::vector<Ref<Node>> rows;

    /// The side that bowls at the player on this device, and the player's own.
    Attack items;
    Attack items_live;
    bool isOwnTeamListed = false;
    /// The bowlers listed are the user's side, whoever picks among them.
    bool listsUsersSide = false;
    bool mayChoose = false;
    bool isViewer = false;
    /// By player id: the score book knows nothing of the overs bowled on the other device.
    std::map<int, int> ownOvers;
    BOWLER_SELECTOR_CALLBACK bowlerSelectorCallback;

    std::optional<Player> oppoChoice;
    bool isOkCompleted = false;
};

}  // namespace game
