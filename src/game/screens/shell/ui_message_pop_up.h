// The main menu's one message box. Each type of message has its own title, picture, button and default text.
// Two of them only warn: closing those carries on with what the player was doing.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class UiManager;

enum class UI_MESSAGE_TYPE {
    UpgradePlayer,
    UpdateYourSquad,
    UpdateFriendSquad,
    KitBagsNotAvailable,
    FacebookFriendsInvite,
    TournamentTeamStrength,
    TournamentTeamStrengthInFixtures,
    NoInternet,
    StartTimerForKitBag,
    PlayModeLowTeamStrength,
};

class UIMessagePopUp final : public Component {
public:
    UIMessagePopUp();

    /// Replaces the message on show. An empty description stands for the type's own.
    void ShowMessagePopUp(UI_MESSAGE_TYPE newMessageType, const std::string& description);

private:
    void OnBind() override;
    void OnOKClick();
    void OnCloseButtonClick();
    void OnSpecialButtonClickOpenCardsShop();
    void ShowRequiredGrade(const std::string& description);

    Bound<Node> obj_CloseButton{"close"}, obj_Specialbutton{"special"};
    Bound<Button> obj_OKButton{"ok"};
    Bound<Text> txt_MessageDescription1{"stacked"}, txt_MessageDescription2{"sideBySide"};
    Bound<Text> txt_Title{"title"};
    BoundList<Node> obj_ImageForPopUp{"pictures"};
    Ref<UiManager> uiManager;
    UI_MESSAGE_TYPE uiMessageType = UI_MESSAGE_TYPE::NoInternet;
};

}  // namespace game
