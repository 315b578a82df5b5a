/*
 * Fills a single message box from a table with one row for each message type. ShowMessagePopUp
 * copies the row into the widgets and remembers the type; the ok and close buttons later use that
 * type to find the row again and run its action on the menu. The low-strength message for play
 * mode swaps the ok button for a special one, whose handler does not use the table.
 */
#include "game/screens/shell/ui_message_pop_up.h"

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/facebook_controller.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

using namespace menu;

using Action = void (*)(UiManager&);

// One row of MESSAGES. The actions are plain function pointers, so a lambda in the table can
// capture nothing and works through the menu it is given.
struct Message {
    const char* title;
    const char* okLabel;
    const char* text;
    /// Otherwise the text stands under the picture.
    bool sideBySide;
    // Governs the back key as well as the close button.
    bool canClose;
    // Null where the button only hides the box, as for NoInternet.
    Action onOk = nullptr;
    /// Carries on with what the message interrupted.
    Action onClose = nullptr;
};

// Stands in for an empty description in both tournament messages, which differ in whether they can
// be closed.
constexpr const char* WRONG_STRENGTH =
    "Your team strength is not matching with required team strength, Change your squad to match required "
    "team "
    "strength";

void OpenKitBag(UiManager& ui) {
    ui.OpenAnyKibagBasedOnConditions();
}

// The tournament and mode pages close before the squad page opens, and the squad page is told
// where the player came from.
void ChangeTournamentSquad(UiManager& ui) {
    ui.CloseTournaments();
    ui.BackPressedFromModesPanel();
    ui.OpenCardsPanelFromHome("Tournament");
}

// The box is already hidden by now, so the loader goes up before the update is asked for.
void UpdatePlayers(UiManager&) {
    Plugins().TransactionLoader(true, "UPDATING YOUR PLAYER DATA, PLEASE WAIT..");
    BackendManager2::Instance->UpdatePlayerSquadFromGame();
}

/// By UI_MESSAGE_TYPE.
const Message MESSAGES[] = {
    {"Upgrade your team", "upgrade now!",
     "Players are available for upgrade. Upgrading your team will give high chances for winning.", true, true,
     [](UiManager& ui) { ui.OpenCardsPanelFromHome("Menu"); }},
    {"Update players", "Update now!", "Brand new players are added. Update your player data now.", false,
     false, UpdatePlayers},
    {"Update players", "ok",
     "Your friend is using older player data, once your friend updated game you can challenge him.", false,
     false},
    {"Kitbag slots are full", "Unlock Now!",
     "All your kitbag slots are full, you can open a kitbag and continue playing game, so that you wont lose "
     "any "
     "kitbags.",
     true, false, OpenKitBag},
    {"Invite Friends", "Invite Now!", "Invite your friends and get a chance to earn 20,000 coins.", true,
     true, [](UiManager&) { FacebookController::Instance->InviteFriends(); }},
    {"Change your team", "Change Squad", WRONG_STRENGTH, true, true, ChangeTournamentSquad},
    {"Change your team", "Change Squad", WRONG_STRENGTH, false, false, ChangeTournamentSquad},
    {"No Internet!", "OK",
     "Seems like you dont have proper internet connection. Make sure your internet connection is proper and "
     "try "
     "again",
     true, true},
    {"Start Kitbag Timer", "Unlock Now!",
     "Kitbags are available to unlock, Unlock your kitbags before starting new match to earn rewards.", true,
     true, OpenKitBag, [](UiManager& ui) { ui.EnterModeSelectionPage(); }},
    {"Team Strength is weak", "Unlock Now!",
     "Either Buy New Epic and Legend Cards by Unlocking Kitbags or Upgrade Player Skills.", true, true,
     nullptr, [](UiManager& ui) { ui.UserClickedOkOnStrengthPopUp(); }},
};

}  // namespace

REGISTER_CONTROLLER(UIMessagePopUp);

UIMessagePopUp::UIMessagePopUp() = default;

void UIMessagePopUp::OnBind() {
    // The box has to sit under the menu's node, because the button handlers use this reference
    // without a check.
    uiManager = node->GetInParent<UiManager>();
    OnClick("ok", &UIMessagePopUp::OnOKClick);
    OnClick("close", &UIMessagePopUp::OnCloseButtonClick);
    OnClick("special", &UIMessagePopUp::OnSpecialButtonClickOpenCardsShop);
    // The key does just what the close button would. While that button is hidden, as for
    // UpdateYourSquad, it does nothing and the player has to press ok.
    AnswerBackKey("Message", node, [this] {
        if (obj_CloseButton->IsActive()) OnCloseButtonClick();
    });
}

void UIMessagePopUp::ShowMessagePopUp(UI_MESSAGE_TYPE newMessageType, const std::string& description) {
    uiMessageType = newMessageType;
    // The enum's value is the index, unchecked, so a new type needs its row at the same place in
    // the table and its picture at the same place in the list. StartTimerForKitBag, for example,
    // is 8 and takes the ninth of each.
    const Message& message = MESSAGES[int(uiMessageType)];
    const bool special = uiMessageType == UI_MESSAGE_TYPE::PlayModeLowTeamStrength;

    txt_Title->Set(message.title);
    // Both text widgets get the same words, and the row's layout decides which one is seen.
    txt_MessageDescription1->Set(description.empty() ? message.text : description);
    txt_MessageDescription2->Set(txt_MessageDescription1->Value());
    txt_MessageDescription1->SetActive(!message.sideBySide);
    txt_MessageDescription2->SetActive(message.sideBySide);
    obj_CloseButton->SetActive(message.canClose);
    obj_OKButton->SetLabel(message.okLabel);
    obj_OKButton->SetActive(!special);
    obj_Specialbutton->SetActive(special);
    ShowOnly(obj_ImageForPopUp, int(uiMessageType));
    // Comes after the type's picture has been chosen, since it picks among that picture's
    // children. It gets the description as passed in, not the default text, because an empty one
    // has a meaning of its own there.
    if (uiMessageType == UI_MESSAGE_TYPE::TournamentTeamStrength) ShowRequiredGrade(description);
    SetActive(true);
}

void UIMessagePopUp::ShowRequiredGrade(const std::string& description) {
    // The pictures are the four grades in order, then one for strength alone.
    int picture = description.empty() ? GRADE_COUNT : -1;
    // The first grade has no word to look for, so counting starts at 1: a description with "EPIC"
    // selects child 2. If several words occur, the highest grade wins. If none does, the index
    // stays -1, which is no child's.
    for (int grade = 1; const char* word : {"RARE", "EPIC", "LEGEND"}) {
        if (Contains(description, word)) picture = grade;
        ++grade;
    }
    ShowOnly(obj_ImageForPopUp[int(uiMessageType)]->Children(), picture);
}

// Each button hides the box first, since its action may show another message in it.

void UIMessagePopUp::OnOKClick() {
    SetActive(false);
    if (const Action action = MESSAGES[int(uiMessageType)].onOk) action(*uiManager);
}

void UIMessagePopUp::OnCloseButtonClick() {
    SetActive(false);
    // For StartTimerForKitBag this goes on to mode selection; a row without the action just leaves
    // the box hidden.
    if (const Action action = MESSAGES[int(uiMessageType)].onClose) action(*uiManager);
}

// Closes the room page, the room-type choice and the mode page, and returns to the main screen
// before the squad page opens, so none of them stays open behind it.
void UIMessagePopUp::OnSpecialButtonClickOpenCardsShop() {
    SetActive(false);
    uiManager->pages->playRoomsPanel->SetActive(false);
    uiManager->ShowSelectRoomTypePopup(false);
    uiManager->pages->playModesPanel->SetActive(false);
    uiManager->OpenMainScreen();
    uiManager->OpenCardsPanelFromHome("Play");
}

}  // namespace game
