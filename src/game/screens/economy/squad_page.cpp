/*
 * Switches the squad page between the player list and the three equipment lists. A tab press, the
 * "toEleven" button and outside callers all end in Show, which takes the row of TABS for that kind
 * and sets the toggle, the user's location, the visible panels and the list from it. GoBack serves
 * both the button and the back key, and leaves only once the eleven can be accepted.
 */
#include "game/screens/economy/squad_page.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "game/screens/economy/player_upgrade_pop_up_manager.h"
#include "game/screens/setup/starting_xi_ui_manager.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

// A null `fill` marks the players' tab, which has its own list and side panel.
struct Tab {
    CardType kind;
    UILoc location;
    void (OtherCardsPanelUiManager::*fill)();
};

// The rows must be in the order of the toggles in "kinds": OnBind turns a toggle's index into a
// row, and Show turns a row's position back into a toggle. Jersey is row 3, so it lights toggle 3.
constexpr Tab TABS[] = {
    {CardType::PlayerCard, UILoc::playerCards, nullptr},
    {CardType::BatCard, UILoc::batCards, &OtherCardsPanelUiManager::ShowBatCards},
    {CardType::HelmetCard, UILoc::helmetCards, &OtherCardsPanelUiManager::ShowHelmetCards},
    {CardType::JerseyCard, UILoc::jerseyCards, &OtherCardsPanelUiManager::ShowJerseyCards},
};

}  // namespace

REGISTER_CONTROLLER(SquadPage);

void SquadPage::OnBind() {
    tabs->selected.Add(this, [this](int index) { Show(TABS[index].kind); });
    OnClick("toEleven", [this] { Show(CardType::PlayerCard); });
    OnClick("back", &SquadPage::GoBack);
    const Ref<PlayerUpgradePopUpManager> popUp = node->Find<PlayerUpgradePopUpManager>("/playerPopUp");
    AnswerBackKey("PlayerUpgrade", popUp->node, [popUp] { popUp->ClosePopUp(); });
    AnswerBackKey("Cards", node, [this] { GoBack(); });
}

void SquadPage::Show(CardType kind) {
    // Each kind passed in needs a row in TABS, because the result is used without a check for the
    // end.
    const Tab* tab = std::ranges::find(TABS, kind, &Tab::kind);
    const Ref<UiManager> uiManager = UiManager::Find();
    menu::Click();
    SetActive(true);
    tabs->Toggles().at(tab - TABS)->ShowOn(true);
    uiManager->currentUserLocation = tab->location;

    const bool isEquipment = tab->fill != nullptr;
    playerCardsUiManager->SetActive(!isEquipment);
    elevenSide->SetActive(!isEquipment);
    otherCardsUiManager->SetActive(isEquipment);
    dressingRoom->SetActive(isEquipment);
    if (isEquipment) {
        (*otherCardsUiManager.*tab->fill)();
        character->Frame(kind);
    } else {
        uiManager->RefreshPlayerCardPanel();
    }
}

void SquadPage::GoBack() {
    const Ref<UiManager> uiManager = UiManager::Find();
    // While the done button is hidden, the page stays open and the validation runs instead.
    if (!uiManager->pages->startingXiUiManager->doneBtn->IsActiveSelf())
        return uiManager->pages->startingXiUiManager->CheckForValidation();

    // Going back must not lead on to a match.
    if (ToLower(uiManager->cardsPageSource) == "play") uiManager->cardsPageSource = "Menu";
    uiManager->CloseCardsPanel();
}

}  // namespace game
