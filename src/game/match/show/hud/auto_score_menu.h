// The offer to have five overs, or the rest of the innings, played automatically. The match plays the request
// on paper at the end of the over; the coins come out of the older wallet as the request is made.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"

namespace game {

/// Every ball but one is paid for.
int AutoScorePrice(int balls);

class AutoScoreMenu final : public Component {
public:
    static constexpr const char* VIDEO_PLACEMENT = "auto_score";

    void Show(bool show);
    bool IsOpen() const { return menu->IsActive(); }

private:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCancel();
    void OnAutoScore5OversClicked();
    void OnAutoScoreCompleteInningsClicked();
    void CheckIfAutoScorePossible(int balls, int mode);
    void CloseAutoScoreCoinsRequired();
    void CloseAutoScoreNotEnough();
    void PerformAutoScore();
    /// The reward for a video: no coins are asked.
    void PerformFreeAutoScore();
    void WatchVideoToAutoScore();
    void WatchVideoCallBack(const std::string& placement);
    Routine Queue();

    const MatchShow& scene = CurrentShow();
    Bound<Node> menu{"menu"};
    Bound<Button> fiveOverButton{"fiveOvers"};
    Bound<Button> completeInningsButton{"completeInnings"};
    Bound<Node> loadingBar{"loading"};
    Bound<Node> confirmation{"confirm"};
    Bound<Text> txtCoinsReqMsg{"question"};
    Bound<Button> payButton{"pay"};
    Bound<Node> balance{"balance"};
    Bound<Node> txtTurnOnInternet{"turnOnInternet"};
    Bound<Node> PanelNotEnough{"notEnough"};
    Bound<Node> toast{"queued"};
    int coinsNeeded = 0;
    /// 1 the rest of the innings, 2 five overs.
    int currentAutoScoreMode = -1;
};

}  // namespace game
