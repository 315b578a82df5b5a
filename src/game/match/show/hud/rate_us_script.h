// The older rating pop-up of the result screen: the player picks stars, and the button below them names
// what it would do. Nothing is sent from here; the button itself does nothing.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class RateUsScript final : public Component {
public:
    static constexpr int STARS = 5;

    /// Shown with no star chosen.
    void ShowRatePopUp();
    void OnStarButtonClick(int count);
    void OnCloseButtonClick() { SetActive(false); }
    void OnRateButtonClick() {}

    int rateStarCount = 0;

private:
    void OnBind() override;

    BoundList<Node> starButtons{"stars"};
    Bound<Button> rateButton{"rate"};
};

/// "Select Stars", "Feedback" for one to three, "Rate" for four or five.
std::string_view RateButtonText(int stars);

}  // namespace game
