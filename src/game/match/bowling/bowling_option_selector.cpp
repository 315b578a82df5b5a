/*
 * Shows the fielding user one button per delivery on offer and reports the one he presses. Offer
 * rebuilds the row from a template, and each button keeps its own option and a copy of the
 * callback, so a press hides the row before it reports back. While the row is active, pointer
 * presses are also tried on the two marks beside the stumps.
 */
#include "game/match/bowling/bowling_option_selector.h"

#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "game/match/bowling/bowling_controller.h"
#include "game/match/bowling/bowling_side_controller.h"

namespace game {
namespace {

// The tests run from the highest enumerator down, so they rely on DeliveryOption listing fast,
// medium fast, off spin and leg spin in that order, with each label array in the order of its
// enumerators. The second option after LeftArm_OffSpin_OffSpin gives index 2, DOOSRA.
std::string_view LabelOf(DeliveryOption option) {
    constexpr std::string_view FAST[] = {"STRAIGHT",  "OUT SWING", "IN SWING",
                                         "LEG BREAK", "OFF BREAK", "REVERSE"};
    constexpr std::string_view OFF_SPIN[] = {"OFF SPIN", "TOP SPIN", "DOOSRA",
                                             "DRIFTER",  "CARROM",   "ARM BALL"};
    constexpr std::string_view LEG_SPIN[] = {"LEG SPIN", "TOP SPIN", "GOOGLY", "DRIFTER", "FLIPPER"};
    // Each kind lists its variations for the right arm, then again for the left.
    const auto from = [option](DeliveryOption rightArm, DeliveryOption leftArm) {
        return static_cast<int>(option) - static_cast<int>(option < leftArm ? rightArm : leftArm);
    };
    using enum DeliveryOption;
    if (option >= RightArm_LegSpin_LegSpin)
        return LEG_SPIN[from(RightArm_LegSpin_LegSpin, LeftArm_LegSpin_LegSpin)];
    if (option >= RightArm_OffSpin_OffSpin)
        return OFF_SPIN[from(RightArm_OffSpin_OffSpin, LeftArm_OffSpin_OffSpin)];
    if (option >= RightArm_MedFast_Straight)
        return FAST[from(RightArm_MedFast_Straight, LeftArm_MedFast_Straight)];
    return FAST[from(RightArm_Fast_Straight, LeftArm_Fast_Straight)];
}

}  // namespace

REGISTER_CONTROLLER(BowlingOptionSelector);

void BowlingOptionSelector::Offer(const std::vector<Option>& options, std::function<void(Option)> callback) {
    ClearClones(optionTemplate);
    for (int index = 0; const Option option : options) {
        const Ref<Button> button = Clone(optionTemplate)->Require<Button>();
        button->node->name = fmt::format("option{}", index++);
        button->SetLabel(std::string(LabelOf(option)));
        button->clicked.Add(this, [this, option, callback] {
            SetActive(false);
            callback(option);
        });
    }
    SetActive(true);
}

void BowlingOptionSelector::OnUpdate() {
    if (!Input::WasPointerPressed()) return;
    const BowlingController::Parts& parts = scene.bowlingController->parts;
    // The right mark is tried only if the left one did not take the press.
    if (!parts.leftSideBowling->CheckBowlingDirectionSelection(Input::PointerPosition())) {
        parts.rightSideBowling->CheckBowlingDirectionSelection(Input::PointerPosition());
    }
}

}  // namespace game
