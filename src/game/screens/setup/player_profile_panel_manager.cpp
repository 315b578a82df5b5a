/*
 * Shows the user's data from the deck and writes the player's changes back to it. A new nickname
 * or flag goes to the deck first, and FillUpData then redraws the page from there, so the page
 * shows what was really stored. An avatar choice sets selectedProfilePic and refreshes the
 * portraits.
 */
#include "game/screens/setup/player_profile_panel_manager.h"

#include "engine/host/application.h"
#include "engine/ui/layout.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/backend/user_save_load_manager.h"
#include "game/screens/setup/career_figures.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {

using namespace menu;

REGISTER_CONTROLLER(PlayerProfilePanelManager);

bool IsEmptyOrAllSpaces(std::string_view text) {
    // Only the space character counts as blank; a tab does not.
    return text.find_first_not_of(' ') == text.npos;
}

bool IsAcceptableNickName(std::string_view name) {
    // The length is taken after decoding, so it counts characters and not bytes: a lone "é" takes
    // two bytes but is refused, while "Ed" passes.
    return !IsEmptyOrAllSpaces(name) && DecodeUtf8(name).size() > 1;
}

void PlayerProfilePanelManager::OnBind() {
    nickNameText->submitted.Add(this, &PlayerProfilePanelManager::PlayerNickNameChanged);
    flagSelectionPanel->picked.Add(this, &PlayerProfilePanelManager::FlagChanged);
    node->Find<ToggleGroup>("tabs")->selected.Add(this, &PlayerProfilePanelManager::ShowPage);
    OnClick("flag", &PlayerProfilePanelManager::OpenFlagSelection);
    OnClick("copy", &PlayerProfilePanelManager::CopyToClipBoard);
    OnClick("close", &PlayerProfilePanelManager::ClosePanel);
    AnswerBackKey("Profile", node, [this] { ClosePanel(); });
}

void PlayerProfilePanelManager::OnCreate() {
    // One slot more than the last id, so that an avatar's id is its index. Ids without an avatar
    // leave an empty slot, which ShowPage skips.
    obj_Avatars.resize(LAST_AVATAR_ID + 1);
    for (int id = SOCIAL_PICTURE_ID; id <= LAST_AVATAR_ID; ++id) {
        if (id != SOCIAL_PICTURE_ID && !IsAvatarId(id)) continue;
        const Ref<Node> choice = Clone(avatarTemplate);
        choice->name = fmt::format("avatar{}", id);
        obj_Avatars[id] = choice->Require<Toggle>();
        obj_Avatars[id]->changed.Add(this, [this, id](bool on) {
            // A toggle going off carries no choice; only the one going on sets the picture.
            if (!on) return;
            Deck().selectedProfilePic = id;
            OnProfilePicChanged();
        });
    }
}

void PlayerProfilePanelManager::OnEnable() {
    // The picker and the toast may still be open from the last visit.
    CloseFlagPanel();
    toast->SetActive(false);
    FillUpData();
    ShowPage(INFO_PAGE);
}

void PlayerProfilePanelManager::FillUpData() {
    const UserDeckManager& deck = Deck();
    ShowCareerFigures(node, UserSaveLoadManager::Instance->ConvertSaveDataToObject().publicData);
    nickNameText->SetValue(deck.NickName);
    flagImg->SetPicture(FlagPicture(deck.FlagId));
    if (!deck.noBackend) userIdText->Set("User Id: " + BackendManager2::GetUserID());
    obj_MainProfilePic->SetUpPicture();
}

void PlayerProfilePanelManager::ShowPage(int page) {
    // OnEnable calls this without a tap on a tab, so the tab has to be marked here too.
    tabs[page]->ShowOn(true);
    ShowOnly(pages, page);
    // The choices get their pictures only when their page is shown.
    if (page != AVATAR_PAGE) return;
    for (int id = 0; const Ref<Toggle>& choice : obj_Avatars) {
        if (choice) {
            choice->ShowOn(id == Deck().selectedProfilePic);
            choice->node->GetInChildren<ProfilePicLoadingManager>()->SetUpPictureFromTexture(
                OwnSocialPicture(), id);
        }
        // Counts the empty slots too, or the later choices would get the wrong id.
        ++id;
    }
}

void PlayerProfilePanelManager::PlayerNickNameChanged(const std::string& newNickName) {
    if (IsAcceptableNickName(newNickName)) Deck().ChangeNickName(newNickName);
    // Runs for a refused name as well, which puts the stored one back into the field.
    FillUpData();
}

void PlayerProfilePanelManager::FlagChanged(const std::string& flagId) {
    Deck().ChangeFlagId(flagId);
    FillUpData();
}

void PlayerProfilePanelManager::OnProfilePicChanged() {
    obj_MainProfilePic->SetUpPicture();
    // The portrait outside this page shows the same choice and must follow it.
    UiManager::Find()->userProfilePicManager->SetUpPicture();
}

void PlayerProfilePanelManager::CopyToClipBoard() {
    Application::clipboard = BackendManager2::GetUserID();
    ShowToastMsg("USER ID COPIED...");
}

void PlayerProfilePanelManager::ClosePanel() {
    Click();
    CloseFlagPanel();
    myAnimator->CloseAndHide();
}

}  // namespace game
