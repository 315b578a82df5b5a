/*
 * Draws the working eleven, checks its roles and lets the player swap places in it. Changes come
 * together in FillUpList, which redraws the rows, then the validity, then the strength. The
 * validity check also commits a sound eleven, so a mere redraw can save it.
 */
#include "game/screens/setup/starting_xi_ui_manager.h"

#include "engine/ui/layout.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets.h"
#include "game/screens/setup/composition.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

using namespace menu;
using enum E_EVENT_NAME;

constexpr Band STRENGTH_BANDS[] = {
    {30, TeamStrength_GreaterThan30},   {40, TeamStrength_GreaterThan40},   {50, TeamStrength_GreaterThan50},
    {60, TeamStrength_GreaterThan60},   {70, TeamStrength_GreaterThan70},   {80, TeamStrength_GreaterThan80},
    {100, TeamStrength_GreaterThan100}, {150, TeamStrength_GreaterThan150},
};

/// The pop-up's rows, by PlayerCardType.
constexpr const char* ROLE_ROWS[] = {"batsmen", "bowlers", "keepers", "allRounders"};

}  // namespace

REGISTER_CONTROLLER(StartingXiUiManager);

StartingXiUiManager::StartingXiUiManager() = default;

void StartingXiUiManager::OnBind() {
    for (const auto& row : reorder.rows) row->Clicked.Add(this, &StartingXiUiManager::RowClicked);
    OnClick("reorder", &StartingXiUiManager::ReOrderClicked);
    OnClick("done", [] { UiManager::Find()->CloseCardsPanel(); });
    OnClick("warning", [this] { ShowMinimumRequirementPopUp(true); });
    OnClick("/composition/ok", [this] { ShowMinimumRequirementPopUp(false); });
    AnswerBackKey("Composition", minimumRequirementPopUp, [this] { ShowMinimumRequirementPopUp(false); });
}

void StartingXiUiManager::OnDisable() {
    // The equipment tabs hide the eleven, and must still be able to leave the page.
    doneBtn->SetActive(isSound);
    // Drops a pending pick and restores the button's label, so the page comes back in its normal
    // mode.
    reorder.SetOn(false);
    warningText->SetActive(false);
}

void StartingXiUiManager::FillUpList() {
    ShowWorkingEleven(reorder.rows);
    ShowValidity();
    CalculateStrength();
}

void StartingXiUiManager::ShowValidity() {
    // Kept for OnDisable, which can then set the Done button without checking and committing
    // again.
    isSound = IsProperComposition();
    warningText->SetActive(!isSound && !reorder.IsOn());
    // While reordering, both the warning and Done are hidden. Otherwise exactly one of them shows:
    // Done for a sound eleven, the warning for an unsound one.
    doneBtn->SetActive(isSound && !reorder.IsOn());
    shareButton->SetActive(doneBtn->IsActiveSelf());
}

bool StartingXiUiManager::IsProperComposition() {
    // An unsound eleven returns here, before anything is committed.
    if (!IsSoundComposition(CountRoles(Deck().tempStartingXI))) return false;
    Deck().StartingElevenEditingComplete();
    // Editing must start again at once, since the page goes on using tempStartingXI after the
    // commit.
    Deck().StartingElevenEditingStart();
    return true;
}

void StartingXiUiManager::CalculateStrength() {
    const int strength = StrengthOf(Deck().tempStartingXI);
    txt_StrengthOfSquad->Set(StrengthText(strength));
    ReportBands(STRENGTH_BANDS, "Strength_", strength);
}

void StartingXiUiManager::CheckForValidation() {
    // Not a pure test: a sound eleven is committed here as well.
    if (!IsProperComposition()) ShowMinimumRequirementPopUp(true);
}

void StartingXiUiManager::ShowMinimumRequirementPopUp(bool isShow) {
    minimumRequirementPopUp->SetActive(isShow);
    if (!isShow) return;
    const RoleCounts counts = CountRoles(Deck().tempStartingXI);
    for (size_t role = 0; role < counts.size(); ++role) {
        // ROLE_ROWS, the counts and REQUIRED_ROLES share one order, so a new role needs an entry
        // in each.
        const Ref<Node> row = minimumRequirementPopUp->Find(ROLE_ROWS[role]);
        const Ref<Text> count = row->Find<Text>("count");
        const bool met = counts[role] >= REQUIRED_ROLES[role];
        // Two batsmen where three are required read "2/3" in red, without a tick.
        count->Set(fmt::format("{}/{}", counts[role], REQUIRED_ROLES[role]));
        count->color = ThemeColor(met ? "green" : "red");
        row->Find("tick")->SetActive(met);
    }
}

void StartingXiUiManager::ReOrderClicked() {
    Click();
    reorder.SetOn(!reorder.IsOn());
    // Must follow SetOn, as the buttons depend on the new mode.
    ShowValidity();
}

void StartingXiUiManager::RowClicked(int playerPos) {
    // Outside reordering, a tap opens the upgrade panel for that place.
    if (!reorder.IsOn()) return UiManager::Find()->OpenPlayerUpgradePanelForStartingEleven(playerPos);
    Click();
    // The first tap only marks its row. The second swaps, and the redraw gives the rows their new
    // places and clears the mark; tapping the same row twice just removes the mark.
    if (const auto places = reorder.Tap(playerPos)) {
        std::swap(Deck().tempStartingXI[places->first], Deck().tempStartingXI[places->second]);
        FillUpList();
    }
}

}  // namespace game
