// Three walks through the real screens, offered from the settings: the cards, an upgrade, and the equipment.
// Each lights up one widget at a time, and goes on when the player taps it.
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/screens/economy/player_cards_panel_ui_manager.h"
#include "game/screens/economy/player_upgrade_pop_up_manager.h"
#include "game/screens/economy/squad_page.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/kit_bag_tutorial.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

using namespace menu;

// Speed of the card list's own scroll in CardTour. The tap that follows does not wait for the
// scroll to finish.
constexpr float SCROLL_SPEED = 750;
// Share of the list's range that the scroll covers: with a range of 2000 it stops at 1800, short
// of the very end.
constexpr float SCROLL_DEPTH = 0.9f;
// Added to the whole size, not to each side: with the spotlight centred on the widget, 24 leaves
// 12 on either side.
constexpr float SPOTLIGHT_MARGIN = 24;

// A tour is a coroutine made of Tapped steps. The tap lands on the spotlight, not on the widget it
// lights, so the tour itself calls what the widget would have called, on the line after the step.
// A new step therefore needs both: the wait, and the call that moves the real screen on.
class GuidedTours final : public Component {
    void OnBind() override {
        ui = node->GetInParent<UiManager>();
        OnClick("/settingsPanel/tours", [this] { choice->SetActive(true); });
        OnClick("/tourChoice/close", [this] { choice->SetActive(false); });
        OnClick("/tourChoice/cards", [this] { Begin(CardTour()); });
        OnClick("/tourChoice/upgrade", [this] { Begin(UpgradeTour()); });
        OnClick("/tourChoice/equipment", [this] { Begin(EquipmentTour()); });
        OnClick("spotlight", [this] { isWaiting = false; });
        OnClick("skip", &GuidedTours::End);
        AnswerBackKey("Credits", choice, [this] { choice->SetActive(false); });
        AnswerBackKey("Busy", node, [this] { End(); });
    }

    // Runs each frame rather than once a step, so the spotlight stays on a widget that moves or
    // whose page is still sliding in.
    void OnLateUpdate() override {
        if (!target) return;
        const Rect place = target->ScreenRect();
        // The rectangle is in pixels and the spotlight's size in canvas units. At 1.5 pixels per
        // unit, a widget of 300 by 150 becomes 200 by 100, and 224 by 124 with the margin.
        spotlight->SetSize(place.Size() / Canvas::PixelsPerUnit() + SPOTLIGHT_MARGIN);
        spotlight->MoveToPixel(place.Center());
        // Keeps the words off the lit widget by anchoring them at the opposite end. On a canvas
        // 1080 high, a centre at 700 is past 540, so the anchor is 0; a centre at 300 gives 1.
        const bool isLow = Canvas::FromPixel(place.Center()).y > Canvas::Extent().y / 2;
        coach->placement.anchor = Vec2(0.5f, isLow ? 0 : 1);
    }

    // The steps look widgets up by path from the home page on, so the menu is first brought back
    // there. ResetUiState also closes the settings page the tour was chosen from.
    void Begin(Routine tour) {
        choice->SetActive(false);
        ui->ResetUiState();
        ui->OpenMainScreen();
        SetActive(true);
        StartRoutine(std::move(tour));
    }

    // Reached from the last step, the skip button and the back key. A skip can come while the card
    // list is scrolling, hence the tweens are stopped too.
    void End() {
        StopTweens(node);
        SetActive(false);
    }

    // Lights the widget at `path`, below the menu's node, and suspends the tour until the
    // spotlight's click clears isWaiting.
    Routine Tapped(std::string path, std::string words) {
        target = ui->node->Find<Widget>(path);
        advice->Set(std::move(words));
        isWaiting = true;
        co_await Until([this] { return !isWaiting; });
    }

    Routine OpenSquad() {
        co_await Tapped("home/squad", "Your players and their kit are in here.");
        ui->OpenCardsPanelFromHome("Menu");
    }

    Routine CardTour() {
        co_await OpenSquad();
        co_await Tapped("startingEleven", "These eleven take the field, and bat in this order.");
        co_await Tapped("playerCards/list",
                        "These are all your cards. One from the bench can be swapped in.");

        const Ref<ScrollView> list = ui->node->Find<ScrollView>("playerCards/list");
        // The tween belongs to this component's node, which is how StopTweens(node) finds it, here
        // and in End.
        TweenValue(node, 0, list->Range() * SCROLL_DEPTH, [list](float offset) { list->SetOffset(offset); },
                   {.speed = SCROLL_SPEED});
        co_await Tapped("playerCards/list",
                        "And these are still to be collected, from kit bags and the store.");
        // An early tap leaves the tween running, and it would overwrite the offset set on the next
        // line.
        StopTweens(node);
        list->SetOffset(0);

        const Ref<PlayerCardsPanelUiManager> cards = ui->node->GetInChildren<PlayerCardsPanelUiManager>();
        co_await Tapped("aboutGrades", "Cards come in four grades.");
        cards->setPlayerCardGradeDetailsPopupVisibility(true);
        co_await Tapped("cardGrades/panel", "The rarer the card, the higher the level it starts at.");
        cards->setPlayerCardGradeDetailsPopupVisibility(false);
        co_await ShowTheWayToAMatch();
    }

    Routine UpgradeTour() {
        co_await OpenSquad();
        const std::string& fromTutorialBag =
            ui->node->GetInChildren<KitBagTutorial>()->ftue2_upgradingPlayedId;
        // A negative position, for a player who is not in the eleven, falls back to the first row.
        // Rows are named from 1 and places count from 0: place 3 lights "row4" but is passed on as
        // 3.
        const int place = std::max(Deck().PlayerPosInStartingEleven(fromTutorialBag), 0);
        co_await Tapped(fmt::format("startingEleven/row{}", place + 1), "Tap a player to see his card.");
        ui->OpenPlayerUpgradePanelForStartingEleven(place);

        const UserPlayerCard& card = *Deck().tempStartingXI[place];
        // Having exactly the price is enough. If either the cards or the coins fall short, the
        // tour explains upgrades instead of making one.
        if (ProgressOf(card).IsReady() &&
            Deck().Coins >= Bank().playerUpgradeConfig.CoinsNeededAt(card.properties.currentLevel)) {
            co_await Tapped("playerPopUp/upgrade", "You have the cards and the coins. Upgrade him!");
            // This goes through the pop-up's own handler, on the player's own card and coins.
            ui->popUps->playerUpgradePopUpManager->UpgradeClicked();
            Report(E_EVENT_NAME::FTUE_UpgradeCompleted);
        } else {
            co_await Tapped("playerPopUp/card",
                            "Collect enough of his cards, and coins will buy his next level.");
        }
        co_await Tapped("playerPopUp/close", "Every level raises his skills, and your team's strength.");
        ui->popUps->playerUpgradePopUpManager->ClosePopUp();
        co_await ShowTheWayToAMatch();
    }

    // Each line of advice speaks first of the page opened by the step before, then of the widget
    // to tap next.
    Routine EquipmentTour() {
        co_await OpenSquad();
        co_await Tapped("kinds/bats", "Kit bags hold equipment too. Look at your bats.");
        ui->OpenBatCardsPanel();
        co_await Tapped("kinds/helmets", "The ticked one is in use. Now the helmets.");
        ui->OpenHelmetCardsPanel();
        co_await Tapped("kinds/jerseys", "Enough cards unlock a piece. And the jerseys.");
        ui->OpenJerseyCardsPanel();
        co_await ShowTheWayToAMatch();
    }

    // The shared ending of all three tours. It expects the squad page to be open with nothing left
    // over it, so each tour closes its own pop-ups first.
    Routine ShowTheWayToAMatch() {
        co_await Tapped("squadPage/back", "That is your squad. Back to the pavilion!");
        ui->CloseCardsPanel();
        co_await Tapped("home/play", "Time for a match.");
        ui->EnterModeSelectionPage();
        co_await Tapped("modes/online", "Win duels to earn coins, trophies and kit bags.");
        ui->pages->playModesPanel->SetActive(false);
        ui->ShowRooms(/*isFtue=*/true);
        End();
    }

    Bound<Node> choice{"/tourChoice"};
    Bound<Widget> spotlight{"spotlight"}, coach{"coach"};
    Bound<Text> advice{"advice"};
    Ref<UiManager> ui;
    // Empty until the first step ever taken, which OnLateUpdate checks. End does not clear it.
    Ref<Widget> target;
    bool isWaiting = false;
};

REGISTER_CONTROLLER(GuidedTours);

}  // namespace
}  // namespace game
