// The first match's lesson: a welcome, a pointing hand on each of three frozen balls, and a word after each.
// The match decides when these come; the comments are fixed, and the lesson's balls are bowled to fit them.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/show/core/match_show.h"

namespace game {

class DuelLesson final : public Component {
public:
    void ShowBasicInstruction();
    void SetHandInstruction();
    void ResetInGameIns();
    /// After the first, second or third ball.
    void ShowTimingIns(int ball);

    /// Never after a skip, when there would be nothing to tap to end the freeze.
    bool IsHandShowing() const { return obj_LeftHand->IsActive() || obj_RightHand->IsActive(); }
    bool AreHandsUsedUp() const { return iInsID >= HAND_STEPS; }

    Event<> skipped;

private:
    static constexpr int HAND_STEPS = 3;
    /// The box's panels, in the layout's order.
    enum class Panel { Basic, Good, Perfect, WrongDirection, Completed };

    void OnBind() override;
    void Show(Panel next);
    void OnOkClick();
    void OnSkipTutorialClicked();

    const MatchShow& scene = CurrentShow();
    Bound<Node> obj_basicIns{"box"}, skipButton{"skip"}, obj_LeftHand{"leftHand"}, obj_RightHand{"rightHand"};
    BoundList<Node> panels{"box/panels"};
    Bound<Text> welcome{"box/welcome"}, txt_InsUserName{"box/userName"};

    Panel showing = Panel::Basic;
    int iInsID = 0;
};

}  // namespace game
