/*
 * Builds a row of buttons from a template, one for each variation on offer, and reports the tapped
 * one to whoever made the offer. A click reaches the button's BowlingOption, which passes its
 * variation to the selector, which calls the callback. Presses elsewhere on the screen are polled
 * each frame while the row is up.
 */
#include "game/match/play/bowling/bowling_option_selector.h"
#include "game/match/play/bowling/bowling_side_controller.h"

#include "engine/input/input.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

std::string_view LabelOf(DeliveryOption option) {
    constexpr std::string_view FAST[] = {"STRAIGHT",  "OUT SWING", "IN SWING",
                                         "LEG BREAK", "OFF BREAK", "REVERSE"};
    constexpr std::string_view OFF_SPIN[] = {"OFF SPIN", "TOP SPIN", "DOOSRA",
                                             "DRIFTER",  "CARROM",   "ARM BALL"};
    constexpr std::string_view LEG_SPIN[] = {"LEG SPIN", "TOP SPIN", "GOOGLY", "DRIFTER", "FLIPPER"};
    // Each kind lists its variations for the right arm, then again for the left.
    const auto from = [option](DeliveryOption rightArm, DeliveryOption leftArm) {
        // Counts from the first variation of whichever arm the option belongs to, so both arms
        // share one table: LeftArm_LegSpin_LegSpin gives 0, "LEG SPIN". The tables must therefore
        // keep the order of the enum.
        return static_cast<int>(option) - static_cast<int>(option < leftArm ? rightArm : leftArm);
    };
    using enum DeliveryOption;
    // Each test checks only a lower bound, so the kinds must be tried from the highest enum values
    // down; a leg-spin option would pass the later tests too.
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

void BowlingOption::SetOption(DeliveryOption newOption, std::string_view icon) {
    option = newOption;
    node->Require<Button>()->SetLabel(std::string(LabelOf(option)));
    // A button of the row has a picture only where the layout gives it one.
    if (const Ref<Node> picture = node->TryFind("icon")) picture->Require<Image>()->SetPicture(icon);
}

void BowlingOption::OnOptionSelected() {
    if (selector) selector->OptionSelected(option);
}

void BowlingOptionSelector::OnBind() {
    // Takes the state in which the node starts, so a row that begins hidden ignores presses until
    // it is shown.
    show = IsActiveSelf();
}

void BowlingOptionSelector::Reset() {
    callback = nullptr;
    ClearClones(optionTemplate);
    bowlingOptions.clear();
}

void BowlingOptionSelector::AddOptions(const std::vector<Option>& options) {
    for (const Option option : options) AddOption(option);
}

void BowlingOptionSelector::AddOption(Option option) {
    const Ref<Node> button = Clone(optionTemplate);
    // The size is read before the entry is added, so names run option0, option1 and so on, and
    // start again after a Reset.
    button->name = fmt::format("option{}", bowlingOptions.size());
    const auto icon = std::ranges::find(icons, option, &BOIcons::option);
    const Ref<BowlingOption> entry = button->Add<BowlingOption>();
    entry->SetOption(option, icon == icons.end() ? std::string_view() : std::string_view(icon->icon));
    entry->SetSelector(this);
    button->Require<Button>()->clicked.Add(entry.Get(), &BowlingOption::OnOptionSelected);
    button->SetActive(true);
    bowlingOptions.push_back(entry);
}

void BowlingOptionSelector::ShowBowlingOptionSelector(bool shown) {
    show = shown;
    SetActive(shown);
    if (bowlingSideHolder) bowlingSideHolder->SetActive(shown);
}

void BowlingOptionSelector::Offer(const std::vector<Option>& options, CALLBACK newCallback) {
    // Reset has to come first: called after the other steps, it would remove the new buttons and
    // the new callback.
    Reset();
    AddOptions(options);
    RegisterCallback(std::move(newCallback));
    ShowBowlingOptionSelector(true);
}

void BowlingOptionSelector::OptionSelected(Option option) {
    // The row stays up and the callback stays set, so a second tap reports again unless the owner
    // resets or hides the row.
    if (callback) callback(option);
}

void BowlingOptionSelector::OnUpdate() {
    if (!show || !Input::WasPointerPressed()) return;
    const Vec2 pixel = Input::PointerPosition();
    // One press serves one purpose. The panel is asked first, then the left mark, then the right,
    // so a press that opens the panel does not also move the bowler.
    if (fieldingProfileSelectorClicked && fieldingProfileSelectorClicked(pixel)) return;
    if (leftBowlingSide && leftBowlingSide->CheckBowlingDirectionSelection(pixel)) return;
    if (rightBowlingSide) rightBowlingSide->CheckBowlingDirectionSelection(pixel);
}

}  // namespace game
