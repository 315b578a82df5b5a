/*
 * Lets the player choose a number of stars and redraws the pop-up to match. Every choice goes
 * through OnStarButtonClick, including the zero that ShowRatePopUp uses to clear an earlier one,
 * so the stars, label and button state cannot drift apart.
 */
#include "game/match/show/hud/rate_us_script.h"

#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"

namespace game {
namespace {

constexpr float DIMMED = 0.5f;
constexpr int FIRST_GOOD_RATING = 4;

}  // namespace

std::string_view RateButtonText(int stars) {
    if (stars <= 0) return "Select Stars";
    return stars < FIRST_GOOD_RATING ? "Feedback" : "Rate";
}

REGISTER_CONTROLLER(RateUsScript);

void RateUsScript::OnBind() {
    for (int star = 1; star <= STARS; ++star) {
        // The star is captured by value, so each button keeps its own number from one to STARS.
        starButtons[star - 1]->Require<Button>()->clicked.Add(this, [this, star] {
            MiscManager::PlayButtonClickSound();
            OnStarButtonClick(star);
        });
    }
    OnClick("rate", &RateUsScript::OnRateButtonClick);
    OnClick("close", &RateUsScript::OnCloseButtonClick);
}

void RateUsScript::ShowRatePopUp() {
    SetActive(true);
    OnStarButtonClick(0);
}

void RateUsScript::OnStarButtonClick(int count) {
    rateStarCount = count;
    // A choice of three lights indices 0 to 2 and puts out the rest.
    for (int i = 0; i < STARS; ++i) starButtons[i]->Find("glow")->SetActive(i < count);
    rateButton->SetLabel(std::string(RateButtonText(count)));
    rateButton->interactable = count > 0;
    Widget::Of(rateButton->node)->alpha = count > 0 ? 1 : DIMMED;
}

}  // namespace game
