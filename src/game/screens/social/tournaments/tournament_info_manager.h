// The pages that explain tournaments. The first time they only lead forwards, to a play button.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class TournamentInfoManager final : public Component {
public:
    TournamentInfoManager();

    void ClosePressed();

    /// Set before it is shown.
    bool isFirstTime = false;

private:
    void OnBind() override;
    void OnEnable() override;
    /// 1 is onwards and -1 back.
    void NextPressed();
    void PrevPressed();
    void TurnPage(int direction);
    /// The ends of a page's slide and of the closing slide.
    void AnimComplete();
    void OnCloseEnd();
    void ShowButtons();

    Bound<Node> mainPanel{"sheet"}, closeBtn{"close"}, playBtn{"play"};
    Bound<Button> nextBtn{"next"}, prevBtn{"previous"};
    BoundList<Node> infoPanels{"pages"};
    int currentInfoIndex = 0;
    bool isAnimating = false;
};

}  // namespace game
